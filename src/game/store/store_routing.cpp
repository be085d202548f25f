// Which screen comes next: after start-up, for a game that starts, and for a launch from outside.

#include "engine/routines/scheduler.h"
#include "engine/scene/stage.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/mobile_services_manager.h"
#include "foundation/essentials/app_info.h"
#include "foundation/essentials/behaviour_ext.h"
#include "foundation/essentials/macros.h"
#include "foundation/screens/ui_manager.h"
#include "game/scene/game_scene_elements.h"
#include "game/store/sudoku_store.h"
#include "model/events/sk_dispatcher.h"
#include "model/progress/statistics_manager.h"
#include "model/puzzle/sudoku_puzzle.h"
#include "platform/links.h"
#include "platform/reachability.h"
#include "platform/store_review.h"
#include "services/notifications/local_push_template.h"

namespace Brevanto::Sudoku {

using Analytics::AnalyticsManager;
using UI::UIManager;
using namespace UI::ScreenIDs;

namespace {

/// The targets of a push message's "navigate".
constexpr int32_t NavigateToDailyGame = 2;
constexpr int32_t NavigateToRandomGame = 3;

// Finer than HasInternet, which treats an unknown state like being offline.
std::string_view ConnectionProperty(Platform::ReachabilityStatus status)
{
    switch (status) {
    case Platform::ReachabilityStatus::NetVerified: return "ONLINE";
    case Platform::ReachabilityStatus::Offline: return "OFFLINE";
    default: return "UNKNOWN";
    }
}

} // namespace

void SudokuStore::OnBootstrapLoaded()
{
    RunSingleRoutine(LoadHandle_, LoadSudokuRoutine());
}

// Spreads the start over several frames. The bootstrap scene is unloaded and IsInit_ set only
// after the routine for the first screen has ended.
Routine SudokuStore::LoadSudokuRoutine()
{
    co_await NextFrame{};
    UIManager::Instance().OnSceneChanged();
    co_await NextFrame{};
    GameSceneElements::Instance().ControlBackground(true);
    co_await NextFrame{};
    // Awaited to its end, which for a launch with open parameters means until the main menu is on
    // top.
    co_await OpenFirstScreenRoutine();
    co_await NextFrame{};

    Stage::Current().UnloadScene(Macros::BOOTSTRAP_SCENE);
    IsInit_ = true;
    Platform::Reachability& reachability = Platform::Reachability::Current();
    // The handler ignores the status it is given, as OnConnectionStatusChanged asks for the
    // current one itself. The status at start-up is covered by the user property below.
    reachability.OnStatusChanged.Connect(*this, [this](Platform::ReachabilityStatus) { OnConnectionStatusChanged(); });
    MobileServicesManager::Instance().SetUserPropertyConnection(ConnectionProperty(reachability.Status()));
}

// Takes one of three ways, in this order: the question of the first session, the game named by a
// pending push, or home.
Routine SudokuStore::OpenFirstScreenRoutine()
{
    const auto openHome = [] { UIManager::Instance().QueuePush(MAIN_MENU); };
    // The statistics alone decide here, not FirstSetUp_. A player whose statistics were lost is
    // asked again, although their settings were kept.
    if (StatisticsManager::StatsData().IsFirstSession()) {
        // The question is whether the player knows the game already.
        ShowYesNoMessagePopup(
            LocalizationKeyEnum::ON_BOARDING_TITLE, LocalizationKeyEnum::ON_BOARDING_TEXT, openHome, false,
            [this] { OpenOnBoarding(true); }, true);
        co_return;
    }
    if (PendingPush()) {
        // An unknown id, or a game that is no longer in progress, opens nothing. Home must then be
        // queued, or the player would be left without a first screen.
        if (!ProcessLocalPushData(PendingPushData))
            openHome();
        co_return;
    }

    openHome();
    if (!MobileServicesManager::AppOpenParams())
        co_return;
    // Parameters that navigate are only obeyed from the main menu, so they must not be dispatched
    // before it is on top.
    co_await Until([] { return UIManager::Instance().IsOnTop(MAIN_MENU); });
    // Takes the parameters and clears them in one step, so the same launch is not handled twice.
    // They are tested again because they may have gone during the wait.
    if (const auto params = std::exchange(MobileServicesManager::AppOpenParams(), std::nullopt))
        SKDispatcher::Instance().Dispatch(RegisterOpenParams(*params));
}

// Every state but solved and failed counts as in progress. No puzzle at all counts as no game.
bool SudokuStore::HasGameInProgress(const IPuzzleManager& manager)
{
    const std::shared_ptr<SudokuPuzzle> puzzle = manager.SudokuPuzzle();
    return puzzle && puzzle->ProgressState != PuzzleProgressState::Solved &&
           puzzle->ProgressState != PuzzleProgressState::Failed;
}

// The result tells whether the event was sent, so that a caller can fall back to another screen.
bool SudokuStore::ContinueRandomGame()
{
    const bool inProgress = HasGameInProgress(*RandomPuzzleManager_);
    if (inProgress)
        SKDispatcher::Instance().Dispatch(ContinueRandomEvent{});
    return inProgress;
}

bool SudokuStore::ContinueDailyGame()
{
    const bool inProgress = HasGameInProgress(*DailyPuzzleManager_);
    // The puzzle cannot be null in this branch, as HasGameInProgress has ruled that out.
    if (inProgress)
        SKDispatcher::Instance().Dispatch(ContinueDailyEvent(DailyPuzzleManager_->SudokuPuzzle()->DailyTimestamp));
    return inProgress;
}

// The id must equal the enum's own name, odd spelling included. The opening is logged even if
// there is no game to continue; the result speaks only of the game.
bool SudokuStore::ProcessLocalPushData(const std::string& id)
{
    using LocalPush::LOCAL_PUSH_TYPE;
    if (id == NameOf(LOCAL_PUSH_TYPE::GAME_PROGESS)) {
        AnalyticsManager::Instance().LogOpenAppViaPush(AnalyticsManager::PUSH_TYPE::CONTINUE_GAME);
        return ContinueRandomGame();
    }
    if (id == NameOf(LOCAL_PUSH_TYPE::DAILY_PROGESS)) {
        AnalyticsManager::Instance().LogOpenAppViaPush(AnalyticsManager::PUSH_TYPE::CONTINUE_DAILY);
        return ContinueDailyGame();
    }
    return false;
}

// An offer is paid on whatever screen the player is, while navigation depends on the main menu. If
// the game asked for is not in progress, the player simply stays there.
void SudokuStore::OnAppMessageReceived(const AppOpenParams& registerOpenParams)
{
    const auto [type, value] = registerOpenParams;
    if (type == AppOpenType::Offer) {
        HintData_.AddHints(value);
        ShowGenericMessagePopup(LocalizationKeyEnum::EXTRA_HINTS, LocalizationKeyEnum::IAP_HINTS,
                                {std::to_string(value)});
    } else if (type == AppOpenType::Navigate && RenderState_ == GameRenderState::MainMenu) {
        // Only from home: the older panels take the player elsewhere.
        if (value == NavigateToRandomGame)
            ContinueRandomGame();
        else if (value == NavigateToDailyGame)
            ContinueDailyGame();
    }
}

Routine SudokuStore::LoadGameScreenRoutine(std::optional<Ticks> date, bool continueGame)
{
    UIManager::Instance().LoadingUntilPush();
    co_await NextFrame{};
    // Only the first of the two that is found is popped to, with the finish screen preferred. If
    // neither is there, no pop is queued, since a pop to a missing screen would empty the stack.
    for (const UI::ScreenID& origin : {FINISH_SCREEN, MAIN_MENU}) {
        if (UIManager::Instance().GetScreen(origin)) {
            UIManager::Instance().QueuePopTo(origin);
            break;
        }
    }
    co_await NextFrame{};
    PushGameScreen({}, date, continueGame);

    // The background changes out of sight, once the cover is up. An idle stack will put up none.
    co_await Until([] { return UIManager::Instance().IsLoadingScreenVisible() || !UIManager::Instance().IsBusy(); });
    // With a cover up, the change waits another 0.2 seconds. Without one, it happens at once if
    // the game screen is there; if not, the push came to nothing and the background stays.
    if (UIManager::Instance().IsLoadingScreenVisible())
        co_await Seconds{0.2f};
    else if (!UIManager::Instance().GetScreen(GAME_SCREEN))
        co_return;
    GameSceneElements::Instance().ControlBackground(false);
}

// A date marks a daily game and is sent in place of the difficulty. Without a date there must be a
// current puzzle, because its difficulty is read here.
void SudokuStore::PushGameScreen(UI::ScreenData data, std::optional<Ticks> date, bool continueGame)
{
    const std::shared_ptr<SudokuPuzzle> puzzle = CurrentPuzzle();
    if (date)
        data.Add(Macros::DATA_DATE, *date);
    else
        data.Add(Macros::DATA_DIFFICULTY, puzzle->Difficulty);
    data.Add(Macros::DATA_PUZZLE, puzzle).Add(Macros::DATA_CONTINUE, continueGame);
    UIManager::Instance().QueuePush(GAME_SCREEN, std::move(data));
}

void SudokuStore::OpenOnBoarding(bool firstSession)
{
    GameSceneElements::Instance().ControlBackground(false);
    // The manager is chosen and its puzzle started before the push, since PushGameScreen takes its
    // puzzle from CurrentPuzzle. The pointer is only borrowed; RandomPuzzleManager_ remains the
    // owner.
    CurrentPuzzleManager_ = &*RandomPuzzleManager_;
    RandomPuzzleManager_->StartOnBoarding();
    PushGameScreen(UI::ScreenData().Add(Macros::DATA_ID, GameState::OnBoarding), std::nullopt, false);
    AnalyticsManager::Instance().LogOnBoarding(firstSession);
}

// The cover is requested before the stack changes. The background goes back to the state that
// LoadSudokuRoutine set for the first screen.
void SudokuStore::LeaveGameForHome(const UI::ScreenID& from)
{
    UIManager& screens = UIManager::Instance();
    screens.LoadingUntilPush();
    screens.QueuePopTo(from);
    screens.QueuePush(MAIN_MENU);
    GameSceneElements::Instance().ControlBackground(true);
}

// The review prompt does not say whether it appeared. If the app still has the focus a moment later, it did not.
void SudokuStore::RedirectAppRaterToStore()
{
    // Set before the request, because the prompt may take the focus at once and OnFocusChanged
    // relies on this flag to recognise it.
    WillTryToShowAppRater_ = true;
    // Starts from false, so that a mark left by an earlier request cannot pass for this one.
    ShownNativeAppRater_ = false;
    Platform::StoreReview::Current().Request();

    const auto openStoreUnlessPrompted = [this] {
        AnalyticsManager::Instance().LogAppRater(AnalyticsManager::APPRATER::OPEN_STORE);
        if (!std::exchange(ShownNativeAppRater_, false))
            Platform::Links::Current().Open(AppInfo::AppID());
        // Ends the watch. From here on, a loss of focus no longer counts as a sign of the prompt.
        WillTryToShowAppRater_ = false;
    };
    BehaviourExt::DelayedInvoke(*this, openStoreUnlessPrompted, 0.5f);
}

} // namespace Brevanto::Sudoku
