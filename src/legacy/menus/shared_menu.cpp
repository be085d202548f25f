/*
 * Handles the back key and the buttons of the shared bar. The key, polled each frame, and the
 * named call both end in ProcessBackButton, which filters presses before it dispatches a single
 * navigation event. Statistics are opened by an event too, but settings are pushed onto the screen
 * stack directly.
 */
#include "legacy/menus/shared_menu.h"

#include "engine/input/input.h"
#include "foundation/essentials/macros.h"
#include "foundation/screens/ui_manager.h"
#include "legacy/common/dispatch.h"
#include "legacy/common/named_calls.h"
#include "legacy/widgets/message_box.h"
#include "platform/clock.h"
#include "screens/settings/settings_tab.h"

namespace Brevanto::Sudoku::Legacy {

REGISTER_COMPONENT(SharedMenu);

namespace {

// The shortest time between two back presses that count.
constexpr std::chrono::milliseconds BackKeyRest(300);

} // namespace

void SharedMenu::Describe(Fields& fields)
{
    fields("_Root", Root_)("_BackButton", BackButton_)("_StatsButton", StatsButton_)("_SettingsButton",
                                                                                     SettingsButton_);
    fields("_LoadingScreen", LoadingScreen_)("_RewardPanel", RewardPanel_)("_Blocker", Blocker_)("_TopBar", TopBar_);
}

bool SharedMenu::OnCall(std::string_view name, std::string_view)
{
    return CallByName(*this, name,
                      {{"ProcessBackButton", &SharedMenu::ProcessBackButton},
                       {"OpenSettings", &SharedMenu::OpenSettings},
                       {"OpenStatistics", &SharedMenu::OpenStatistics}});
}

void SharedMenu::OnFrame()
{
    if (Input::Current().WasReleased(Key::Escape))
        ProcessBackButton();
}

void SharedMenu::ProcessBackButton()
{
    // Universal time, or the key would be dead for an hour when the clocks go back.
    const Ticks now = Platform::Clock::Current().UtcNow();
    // A message box that was never created counts as not asking, and an unset loading screen as
    // not loading.
    const bool isAsking = MessageBox::Instance() && MessageBox::Instance()->Active();
    const bool isLoading = LoadingScreen_ && LoadingScreen_->IsActiveSelf();
    if (now - LastBack_ < BackKeyRest || isAsking || isLoading)
        return;
    // Only an accepted press restarts the rest. After one at 1000 ms, a press at 1200 ms is
    // dropped and one at 1300 ms passes, because the dropped press did not move the mark.
    LastBack_ = now;
    Dispatch(NavigateBackEvent{});
}

void SharedMenu::OpenSettings()
{
    // The chosen tab travels with the screen's data, under DATA_ID.
    UI::UIManager::Instance().QueuePush(UI::ScreenIDs::SETTINGS_SCREEN,
                                        UI::ScreenData().Add(Macros::DATA_ID, UI::Settings_Tab::Settings));
}

void SharedMenu::OpenStatistics()
{
    Dispatch(OpenStatisticsEvent{});
}

} // namespace Brevanto::Sudoku::Legacy
