/*
 * Shows the popup for a lost game and reports the player's choice. Restart and Close each dispatch
 * their own event and then hide the object, leaving the actual work to whoever handles the event.
 */
#include "legacy/popups/defeat_view.h"

#include "legacy/common/dispatch.h"
#include "legacy/common/named_calls.h"
#include "services/ads/ads_manager.h"

namespace Brevanto::Sudoku::Legacy {

REGISTER_COMPONENT(DefeatView);

void DefeatView::Describe(Fields& fields)
{
    fields("_SecondChanceButton", SecondChanceButton_)("_DefeatDescLabel", DefeatDescLabel_);
}

bool DefeatView::OnCall(std::string_view name, std::string_view)
{
    return CallByName(*this, name,
                      {{"SecondChance", &DefeatView::SecondChance},
                       {"Restart", &DefeatView::Restart},
                       {"Close", &DefeatView::Close}});
}

void DefeatView::ShowDefeat()
{
    Object().SetActive(true);
    // Asked anew at each showing, so the second chance is offered only if a rewarded advertisement
    // is ready at that moment.
    SecondChanceButton_->SetActive(Quorrel::Ads::AdsManager::Instance().HasRewarded());
}

void DefeatView::Restart()
{
    Dispatch(RestartPuzzleEvent{});
    Object().SetActive(false);
}

void DefeatView::Close()
{
    Dispatch(DefeatViewClosedEvent{});
    Object().SetActive(false);
}

} // namespace Brevanto::Sudoku::Legacy
