/*
 * Adds cup and tab handling to the two record panels on top of the shared transition logic. Both
 * overrides of Refresh call the base first, so showing and hiding works as in any MenuPanel, and
 * then react to one further event each.
 */
#include "legacy/menus/record_menus.h"

#include "legacy/common/named_calls.h"

namespace Brevanto::Sudoku::Legacy {

REGISTER_COMPONENT(CupsMenu);
REGISTER_COMPONENT(StatisticsMenu);

bool CupsMenu::OnCall(std::string_view name, std::string_view argument)
{
    return MenuPanel::OnCall(name, argument) || CallByName(*this, name, {{"OpenDailyCups", &CupsMenu::OpenDailyCups}});
}

void CupsMenu::Refresh(const IFluxEvent* event)
{
    MenuPanel::Refresh(event);
    if (const auto* cup = EventAs<DailyMonthCupGainedEvent>(event))
        CupsRenderer_->OnNewCupUnlocked(cup->Date);
}

bool StatisticsMenu::OnCall(std::string_view name, std::string_view argument)
{
    return MenuPanel::OnCall(name, argument) ||
           CallByName(*this, name, {{"OpenDailyCups", &StatisticsMenu::OpenDailyCups}});
}

void StatisticsMenu::Refresh(const IFluxEvent* event)
{
    MenuPanel::Refresh(event);
    // This happens at the start of any move, even one that the panel has no part in, so the daily
    // tab is already selected when the panel next opens.
    if (EventAs<BeginMenuTransitionEvent>(event))
        DailyTabButton_->SetActive(true);
}

} // namespace Brevanto::Sudoku::Legacy
