// The rating rule.

#include "services/rating/app_rater_helper.h"

#include "engine/core/statics.h"
#include "foundation/screens/screen_ids.h"
#include "foundation/screens/ui_manager.h"
#include "model/settings/config_data.h"
#include "services/store_link.h"

namespace Brevanto::Sudoku::AppRaterHelper {
namespace {

// Kept apart from the config, so within one run it holds the prompt back even if the config flag
// is cleared.
struct Session {
    bool AppRaterShown = false;
};

} // namespace

bool ShouldShowAppRater(int value, bool gameWon, bool testing)
{
    // While testing, the answer is true even after a loss or an earlier prompt. Otherwise a game
    // not won answers false before the config is read.
    if (!gameWon || testing)
        return testing;
    const ConfigData& config = StoreLink::Current().Config();
    return value >= config.AppRaterRequiredVictories && !config.AppRater_DontShowAgain &&
           !Static<Session>().AppRaterShown;
}

void ShowAppRater()
{
    // Both marks are set as the screen is queued, so another win before it opens does not queue it
    // twice.
    StoreLink::Current().Config().AppRater_DontShowAgain = true;
    Static<Session>().AppRaterShown = true;
    UI::UIManager::Instance().QueuePush(UI::ScreenIDs::RATE_US_SCREEN);
}

bool TryShowAppRater(int value, bool won, bool testing)
{
    const bool due = ShouldShowAppRater(value, won, testing);
    if (due)
        ShowAppRater();
    return due;
}

void OnStoreOpen()
{
    StoreLink::Current().Config().AppRater_DontShowAgain = true;
    StoreLink::Current().RedirectAppRaterToStore();
}

} // namespace Brevanto::Sudoku::AppRaterHelper
