// The game's one store: it owns the play state, gives every game event its effect and decides which screen comes next.

#pragma once

#include "foundation/essentials/flux/base_scene_store.h"
#include "foundation/localization/keys.h"
#include "foundation/screens/message_data.h"
#include "foundation/screens/screen_data.h"
#include "foundation/screens/screen_ids.h"
#include "model/events/app_states.h"
#include "model/events/game_events.h"
#include "model/modes/daily_puzzle_manager.h"
#include "model/modes/random_puzzle_manager.h"
#include "model/settings/config_data.h"
#include "model/settings/hint_data.h"
#include "model/settings/settings_data.h"
#include "services/store_link.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quorrel::Ads {
struct UserLVTChangedData;
}

namespace Brevanto::Sudoku {

/// It outlives every screen, so the callbacks that it hands out may capture its `this`. Those that it is given may run
/// after the caller's screen is gone.
class SudokuStore final : public Quorrel::Essentials::Flux::BaseSceneStore<SudokuStore>, private StoreLink {
public:
    using Callback = std::function<void()>;

    int32_t StoreID() const override { return GameStoreID; }
    Quorrel::Essentials::Flux::IDispatcher& Dispatcher() const override;
    void OnDispatch(const IFluxEvent& event) override;

    // State

    Sudoku::ConfigData& ConfigData() { return ConfigData_; }
    Sudoku::SettingsData& SettingsData() { return SettingsData_; }
    int32_t GlobalHints() const { return HintData_.GlobalHints; }

    Sudoku::RandomPuzzleManager& RandomPuzzleManager() { return *RandomPuzzleManager_; }
    Sudoku::DailyPuzzleManager& DailyPuzzleManager() { return *DailyPuzzleManager_; }
    /// Null until a game is started or continued.
    IPuzzleManager* CurrentPuzzleManager() const { return CurrentPuzzleManager_; }
    /// The current manager's puzzle, or null.
    std::shared_ptr<SudokuPuzzle> CurrentPuzzle() const;

    /// Only whoever moves between the older panels sets it, so in the game it stays `MainMenu`.
    GameRenderState RenderState() const override { return RenderState_; }
    void SetRenderState(GameRenderState state) { RenderState_ = state; }
    /// Whether start-up is over.
    bool IsInit() const { return IsInit_; }
    bool IsRewardActive() const { return RewardActive_; }
    bool HasInternet() const;

    /// The game screen is what the player is busy with, even when another screen lies over it.
    bool InGameMode = false;
    bool PendingSetting = false;
    /// The identifier of the local notification that launched the app; empty when none did.
    std::string PendingPushData;
    bool PendingPush() const { return !PendingPushData.empty(); }

    void ChangeLanguage(std::string code);
    void Save();

    static LocalizationKeyEnum GetDifficultyKey(GameDifficulty difficulty);
    static LocalizationKeyEnum GetMonthKey(int month);

    // Routing

    /// Start-up hands over: picks the first screen.
    void OnBootstrapLoaded();
    /// Continues the game that a reminder was about. Answers false when there is none.
    bool ProcessLocalPushData(const std::string& id);
    void OnAppMessageReceived(const AppOpenParams& registerOpenParams);
    void OpenOnBoarding(bool firstSession);
    /// Goes from that screen, and whatever lies over it, to the home screen. The board is the caller's to clear.
    void LeaveGameForHome(const UI::ScreenID& from = UI::ScreenIDs::GAME_SCREEN);
    void RedirectAppRaterToStore() override;

    // Results and missions

    /// Credits what the solved current puzzle earned, and sets its `RewardType`.
    int32_t CalculateRewardedHints();
    bool CompletedMission() const;
    void TryShowMissionsScreen(SudokuPuzzle& puzzle);
    void ReportPuzzle(const std::shared_ptr<SudokuPuzzle>& puzzle) const;

    // Messages

    void ShowGenericMessagePopup(LocalizationKeyEnum title, LocalizationKeyEnum message,
                                 std::vector<std::string> messageArgs = {});
    /// `errors` is below 1 for a board that was filled wrongly.
    void ShowGameOverPopup(int errors);
    void ShowNoHintsPopup();
    /// Answers whether it was queued, which takes a rewarded advertisement that is ready.
    bool ShowExtraHintsPopup();
    /// Here and in the next, a callback that starts a game takes the question off the stack by doing so.
    void ShowOverwritePopup(Callback onNewGame);
    void ShowOverwriteDailyPopup(Callback onContinueGame, Callback onNewGame);
    void ShowYesNoMessagePopup(LocalizationKeyEnum title, LocalizationKeyEnum message, Callback onYesCallback,
                               bool loadingScreenOnYes, Callback onNoCallback, bool loadingScreenOnNo);

    // Hints

    /// Shows the hint overlay and calls back once it has gone.
    void UseHint(Callback onComplete);
    void GetHintsFromAd() { GetHintsFromAd(ConfigData_.AdHintReceived); }
    void CollectDaily(int32_t amount);

    // For a debugger

    static void ResetHints();
    static void AddHints();
    static void UseHint();
    static void DebugEndPuzzle();
    static void DebugPuzzleFailed();
    static void DebugAppRater();

private:
    // sudoku_store.cpp
    bool ShouldDestroyOnLoad() const override { return false; }
    void Initialize() override;
    void OnPauseChanged(bool paused) override;
    void OnFocusChanged(bool focused) override;
    void OnQuit() override { Save(); }
    void OnLowMemory() override;
    void ListenToServices();
    void SetupInitLanguage();
    void OnLanguageChanged();
    void OnConnectionStatusChanged();
    void OnUserLVTChanged(const Quorrel::Ads::UserLVTChangedData& args);

    Sudoku::ConfigData& Config() override { return ConfigData_; }
    const Sudoku::SettingsData& Settings() const override { return SettingsData_; }
    const IPuzzleManager& RandomMode() const override { return *RandomPuzzleManager_; }
    const IPuzzleManager& DailyMode() const override { return *DailyPuzzleManager_; }
    void SetPendingPush(std::string id) override { PendingPushData = std::move(id); }

    // store_remote_values.cpp
    void OnRemoteConfigUpdated();
    void CopyDefaultSettings();
    void CopyOffers();

    // store_events.cpp
    template <typename... Events>
    bool Route(const IFluxEvent& event);
    void Handle(const StartRandomEvent& event);
    void Handle(const InstantStartRandomEvent& event);
    void Handle(const ContinueRandomEvent& event);
    void Handle(const StartDailyEvent& event);
    void Handle(const ContinueDailyEvent& event);
    void Handle(const SavePuzzleEvent& event);
    void Handle(const PuzzleSolvedEvent& event);
    void Handle(const PuzzleFailedEvent& event);
    void Handle(const PuzzleResignEvent& event);
    void Handle(const RestartPuzzleEvent& event);
    void Handle(const ResetPuzzleDefeatEvent& event);
    void Handle(const ThemeChangedEvent& event);
    void Handle(const HintUsedEvent& event);
    void Handle(const HintAdGainedEvent& event);
    void Handle(const StartRewardEvent& event);
    void Handle(const FinishRewardEvent& event);
    void Handle(const AddHintsDebug& event);
    void Handle(const RegisterOpenParams& event);
    /// Every other event of the table is passed on as it is.
    void Handle(const IFluxEvent& event) { EmitChanges(event); }
    void StartRandom(GameDifficulty difficulty, bool continueGame);
    void StartDaily(Ticks date, bool continueGame);

    // store_routing.cpp
    Routine LoadSudokuRoutine();
    Routine OpenFirstScreenRoutine();
    /// `date` is the day of a daily game.
    Routine LoadGameScreenRoutine(std::optional<Ticks> date, bool continueGame);
    void PushGameScreen(UI::ScreenData data, std::optional<Ticks> date, bool continueGame);
    bool ContinueRandomGame();
    bool ContinueDailyGame();
    static bool HasGameInProgress(const IPuzzleManager& manager);

    // store_results.cpp
    void OnPuzzleSolved();
    void OnPuzzleFailed(bool failedByError);

    // store_messages.cpp
    void OnSecondChance();
    void WatchAdForHints(int32_t amount);
    void GetHintsFromAd(int32_t amount);
    Routine UseHintRoutine(Callback onComplete);

    Sudoku::ConfigData ConfigData_;
    Sudoku::SettingsData SettingsData_;
    HintData HintData_;
    std::optional<Sudoku::RandomPuzzleManager> RandomPuzzleManager_;
    std::optional<Sudoku::DailyPuzzleManager> DailyPuzzleManager_;
    IPuzzleManager* CurrentPuzzleManager_ = nullptr;
    GameRenderState RenderState_ = GameRenderState::MainMenu;
    /// This run is the one that gives the player's records their first values.
    bool FirstSetUp_ = false;
    bool IsInit_ = false;
    bool RewardActive_ = false;
    RoutineHandle LoadHandle_;
    bool WillTryToShowAppRater_ = false;
    /// The store's review prompt took the focus while that was tried.
    bool ShownNativeAppRater_ = false;
};

} // namespace Brevanto::Sudoku
