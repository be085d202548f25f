// The game screen's life on the stack, and what it does with the store's events.

#include "screens/game/ui_game_screen.h"

#include "foundation/essentials/macros.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/screens/ui_manager.h"
#include "game/board/board_manager.h"
#include "game/scene/game_scene_elements.h"
#include "game/store/offers.h"
#include "game/store/sudoku_store.h"
#include "services/ads/ads_helper.h"
#include "services/audio/audio_manager.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(UIGameScreen);

using Quorrel::Essentials::Flux::EventAs;
using namespace ScreenIDs;

namespace {

bool MeritsExtraHints(GameDifficulty difficulty)
{
    // Relies on the order in which the difficulties are declared; both ends count.
    return difficulty >= GameDifficulty::Medium && difficulty <= GameDifficulty::GrandMaster;
}

} // namespace

void UIGameScreen::Describe(Fields& fields)
{
    UIScreen::Describe(fields);
    fields("ToggleSwitchSpeed", ToggleSwitchSpeed_);
    fields("HomeButton", HomeButton_)("ThemeButton", ThemeButton_)("SettingsButton", SettingsButton_);
    fields("TopInfoContainer", TopInfoContainer_)("DifficultyText", DifficultyText_)("ErrorsText", ErrorsText_);
    fields("TimerText", TimerText_)("TimerButton", TimerButton_)("TimerIconShadow", TimerIconShadow_);
    fields("TimerIconMain", TimerIconMain_)("TimerIconOverlay", TimerIconOverlay_);
    fields("TimerShadowSprites", TimerShadowSprites_)("TimerMainSprites", TimerMainSprites_);
    fields("BottomBoardContainer", BottomBoardContainer_);
    fields("AutoCompleteContainer", AutoCompleteContainer_)("AutoCompleteButton", AutoCompleteButton_);
    fields("QuickMarkContainer", QuickMarkContainer_)("QuickMarkButton", QuickMarkButton_);
    fields("QuickMarkText", QuickMarkText_);
    fields("BottomContainer1", BottomContainer1_)("BottomContainer2", BottomContainer2_);
    fields("NotesToggleOn", NotesToggleOn_)("NotesToggleOff", NotesToggleOff_);
    fields("OnBoardingTemplate", OnBoardingTemplate_);
}

void UIGameScreen::OnSetup()
{
    SetupButtons();
    LocalizationManager::Instance()->RegisterCallback(*this, [this] { SetupStrings(); });
}

// The screen is kept between games, so a push starts by forgetting the last one.
void UIGameScreen::OnPush(const Data& data)
{
    GameSceneElements::Instance().RefreshThemes();
    // The fields below outlive a game, so each has to be reset here before the new parameters are
    // read.
    SudokuStore::Instance()->InGameMode = true;
    BoardManager::Instance().ResetCells();
    LostFocus_ = false;
    AutocompleteAvailable_ = false;
    OnBoardingStarted_ = false;
    // Null matches neither layout, so the next focus builds the keys and commands for the new
    // game.
    OldVisibleBottomContainer_ = nullptr;
    HideAnimatedParts();
    // Must come before `IsTutorial()` is asked below, because this sets `GameState_`.
    ReadParameters(data);
    SetupStrings();

    if (IsTutorial()) {
        AdsHelper::HideBanner();
    } else {
        // Behind a loading screen the board waits for `OnLoadingFocusLost`, whose routine loads
        // it.
        if (!UIManager::Instance().UseLoadingScreen)
            LoadBoard(true, false);
        // Only a new game that is not a daily one goes on to the offer and the missions.
        if (!Date_ && !IsContinueGame_)
            StartRoutine(ShowExtraScreensRoutine());
        AdsHelper::ShowBanner(0);
    }
    PushFinished();
}

void UIGameScreen::ReadParameters(const Data& data)
{
    GameState_ = data.TryGet<GameState>(Macros::DATA_ID).value_or(GameState::None);
    Puzzle_ = data.Get<std::shared_ptr<SudokuPuzzle>>(Macros::DATA_PUZZLE);
    IsContinueGame_ = data.Get<bool>(Macros::DATA_CONTINUE);
    // Cleared first, so that the day of an earlier daily game does not linger. A difficulty takes
    // precedence: the date is read only when none was passed.
    Date_.reset();
    if (const auto difficulty = data.TryGet<GameDifficulty>(Macros::DATA_DIFFICULTY))
        DifficultyKey_ = SudokuStore::GetDifficultyKey(*difficulty);
    else
        Date_ = data.TryGet<Ticks>(Macros::DATA_DATE);
}

void UIGameScreen::HideAnimatedParts()
{
    // A part without a `CanvasGroup` gets one here. The parts stay transparent until their clips
    // are played.
    for (const auto& helper : AnimationHelper)
        helper->Object().GetOrAdd<CanvasGroup>().SetAlpha(0);
}

void UIGameScreen::OnPop()
{
    // The overlay hangs under the screen's parent, not under the screen, so it has to be removed
    // separately.
    if (OnBoardingOverlay_)
        OnBoardingOverlay_->Destroy();
    BoardManager::Instance().Save(true);
    PopFinished();
}

void UIGameScreen::OnLoadingFocus()
{
    // The game stands still for as long as the loading screen is up.
    BoardManager::Instance().PauseGame(false);
    if (!IsTutorial())
        PlayAnimation(false);
}

void UIGameScreen::OnLoadingFocusLost()
{
    BoardManager::Instance().ResumeGame(false);
    // The tutorial has no part in this, as `FocusOnBoarding` loads its own board.
    if (!IsTutorial())
        StartRoutine(PlayAnimationRoutine());
}

// The board comes first, and the rest follows it in.
Routine UIGameScreen::PlayAnimationRoutine()
{
    // Calls the base version on purpose: the screen loses focus while things move in, but the
    // board is not paused and `LostFocus_` stays as it is. `OnFocusGainAnimationRoutine` gives the
    // focus back at its end.
    UIScreen::OnFocusLost({});
    LoadBoard(true, false);
    // The head start of the board over the other parts.
    co_await Seconds{0.2f};
    StartFocusGainAnimation();
}

void UIGameScreen::LoadBoard(bool entranceAnimation, bool isSecondLife)
{
    // An offer to complete the last board does not hold for the one being loaded, so it is
    // withdrawn before the button is updated.
    AutocompleteAvailable_ = false;
    UpdateAutoCompleteButton();
    BoardManager::Instance().InitializePuzzle(SudokuStore::Instance()->CurrentPuzzle(), entranceAnimation,
                                              isSecondLife);
    SetupStrings();
    // Shows the board's note mode, so it must follow `InitializePuzzle`.
    UpdateCommands();
}

void UIGameScreen::OnFocus(const OtherScreen& oldScreen)
{
    Audio::AudioManager::Instance().PlayMusic(Audio::MusicKeysEnum::GameProfile);
    UIScreen::OnFocus(oldScreen);
    BoardManager::Instance().ResumeGame(false);
    // The tutorial leaves here, before the timer, the full keypad and the entrance of the other
    // parts.
    if (IsTutorial()) {
        FocusOnBoarding();
        OnRefresh();
        return;
    }

    if (TimerPaused_)
        OnTimerButtonClick(false);
    UpdateVisibleUI();
    LoadBottomContainerButtons(false);
    OnRefresh();
    // The order of the two tests matters. Coming back from a screen that merely lies on top, the
    // exchange is not reached and `LostFocus_` stays set; otherwise it is cleared, so that the
    // parts are animated in once for each loss.
    if (!SkipFocusAnimation(oldScreen) && std::exchange(LostFocus_, false))
        StartFocusGainAnimation();
}

void UIGameScreen::OnFocusLost(const OtherScreen& oldScreen)
{
    UIScreen::OnFocusLost(oldScreen);
    // Set even when the parts stay in place, as under a hint or a message.
    LostFocus_ = true;
    BoardManager::Instance().PauseGame(false);
    if (!SkipFocusAnimation(oldScreen))
        PlayAnimation(false);
}

// These lie over the game without hiding it.
bool UIGameScreen::SkipFocusAnimation(const OtherScreen& oldScreen)
{
    return oldScreen == HINT_SCREEN || oldScreen == MESSAGE_SCREEN || oldScreen == QUICK_MESSAGE_SCREEN ||
           oldScreen == MISSIONS_SCREEN;
}

void UIGameScreen::StartFocusGainAnimation()
{
    // A request during a running animation is dropped, since that run already ends by giving the
    // focus back.
    if (!OnFocusHandle_.IsRunning())
        OnFocusHandle_ = StartRoutine(OnFocusGainAnimationRoutine());
}

Routine UIGameScreen::OnFocusGainAnimationRoutine()
{
    UIScreen::OnFocusLost({});
    const float length = PlayAnimation(true);
    // A reference to one list, chosen once. If the note mode changes during the waits below, the
    // visuals shown again are still the ones that were hidden.
    const auto& notesVisuals = BoardManager::Instance().NoteMode() ? NotesToggleOn_ : NotesToggleOff_;
    for (const auto& visual : notesVisuals)
        SetActive(visual, false);
    // The notes toggles come in only after the other parts have finished.
    co_await Seconds{length};

    for (const auto& visual : notesVisuals) {
        SetActive(visual, true);
        visual->PlayClip(0);
    }
    // The board may take longer than the clips, and the screen takes no focus until both are done.
    co_await Until([] { return !BoardManager::Instance().EntryAnimationPlaying; });
    // An offer may have come on top in the meantime.
    if (UIManager::Instance().GetTopScreen() == this)
        UIScreen::OnFocus({});
}

Routine UIGameScreen::ShowExtraScreensRoutine()
{
    co_await NextFrame{};
    // Keeps the extra screens from covering the board while it is still coming in.
    co_await Until([this] {
        return Puzzle_->ProgressState == PuzzleProgressState::Playing &&
               !BoardManager::Instance().EntryAnimationPlaying;
    });

    SudokuStore& store = *SudokuStore::Instance();
    // Evaluated from left to right: an easier game never takes up the offer, and the popup is
    // tried only when the offer is due. The wait happens only if the popup was really shown, and
    // the missions are tried in every case.
    if (MeritsExtraHints(Puzzle_->Difficulty) && TakeOfferIfDue(store.ConfigData().ExtraHints) &&
        store.ShowExtraHintsPopup())
        co_await UIManager::Instance().WaitUntilShownAndGone(MESSAGE_SCREEN);
    store.TryShowMissionsScreen(*Puzzle_);
}

void UIGameScreen::OnRefresh()
{
    UIScreen::OnRefresh();
    BoardManager::Instance().OnThemeUpdate();
    BoardManager::Instance().RefreshAllCells();
}

void UIGameScreen::Refresh(const IFluxEvent* event)
{
    // Each event takes one branch at most. A restart and a second life both load the board without
    // its entrance, and differ only in the last argument.
    if (EventAs<LanguageChangedEvent>(event) || EventAs<BoardCellErrorEvent>(event))
        SetupStrings();
    else if (const auto* update = EventAs<BoardCellUpdateEvent>(event))
        OnCellUpdate(*update);
    else if (EventAs<BoardCellDeselectAllEvent>(event))
        SelectFillStringButton(NoKey);
    else if (EventAs<OnResultReceivedEvent>(event))
        UIManager::Instance().QueuePopTo(id());
    else if (EventAs<PuzzleRestartEvent>(event))
        LoadBoard(false, false);
    else if (EventAs<PuzzleContinueAfterFailEvent>(event))
        LoadBoard(false, true);
    else if (const auto* offer = EventAs<AutoCompleteAvailableEvent>(event))
        OnAutoCompleteAvailable(offer->ShowMessage);
    else if (EventAs<OnBoardingFirstCellClickedEvent>(event))
        RepositionOnBoardingUI();
    else if (EventAs<OnBoardingFirstCellFilledEvent>(event))
        CloseOnBoardingUI();
    else if (EventAs<OnBoardingFinishEvent>(event))
        FinishOnBoarding();
}

void UIGameScreen::OnAutoCompleteAvailable(bool showMessage)
{
    if (IsTutorial())
        return;
    // Set before the button is updated, and whether or not a message follows. The message needs
    // both the event's wish and the player's setting.
    AutocompleteAvailable_ = true;
    UpdateAutoCompleteButton();
    if (showMessage && SudokuStore::Instance()->SettingsData().AutocompleteToggle) {
        const Data data = Data().Add(Macros::DATA_KEY, LocalizationKeyEnum::AUTO_COMPLETE_AVAILABLE);
        UIManager::Instance().QueuePush(QUICK_MESSAGE_SCREEN, data);
    }
}

} // namespace Brevanto::Sudoku::UI
