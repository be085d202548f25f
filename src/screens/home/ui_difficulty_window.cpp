/*
 * Offers one button for each of six difficulties and starts a random puzzle of the one pressed.
 * Setup binds each button to its difficulty, so a single handler serves them all. If the stored
 * random puzzle is still being played, a popup comes first, and its callback resigns the old
 * puzzle before it starts the new one. Both steps are sent as events through the dispatcher.
 */
#include "screens/home/ui_difficulty_window.h"

#include "foundation/essentials/macros.h"
#include "foundation/localization/localized_text.h"
#include "game/scene/game_scene_elements.h"
#include "game/store/sudoku_store.h"
#include "model/puzzle/sudoku_puzzle.h"
#include "services/audio/audio_manager.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(UIDifficultyWindow);

void UIDifficultyWindow::Describe(Fields& fields)
{
    UIScreen::Describe(fields);
    fields("Title", Title)("Subtitle", Subtitle);
    fields("VeryEasyButton", VeryEasyButton)("EasyButton", EasyButton)("MediumButton", MediumButton);
    fields("HardButton", HardButton)("VeryHardButton", VeryHardButton)("GrandMasterButton", GrandMasterButton);
    fields("CloseButton", CloseButton);
}

void UIDifficultyWindow::OnSetup()
{
    Offer(*VeryEasyButton, GameDifficulty::VeryEasy);
    Offer(*EasyButton, GameDifficulty::Easy);
    Offer(*MediumButton, GameDifficulty::Medium);
    Offer(*HardButton, GameDifficulty::Hard);
    Offer(*VeryHardButton, GameDifficulty::VeryHard);
    Offer(*GrandMasterButton, GameDifficulty::GrandMaster);
    CloseButton->Initialize(LocalizationKeyEnum::CLOSE, FontKeyEnum::SHADOW);
    CloseButton->AddOnClickListener([this] { OnCloseTextButton(); });
}

void UIDifficultyWindow::OnPush(const Data&)
{
    OnRefresh();
    Audio::AudioManager::Instance().PlayMusic(Audio::MusicKeysEnum::HomeProfile);
    SetupStrings();
    PushFinished();
}

void UIDifficultyWindow::Refresh(const IFluxEvent* fluxEvent)
{
    // The buttons' labels are not set again here, only the title and the subtitle.
    if (EventAs<LanguageChangedEvent>(fluxEvent))
        SetupStrings();
}

void UIDifficultyWindow::SetupStrings()
{
    SetLocalizedText(Title, LocalizationKeyEnum::DIFFICULTY, FontKeyEnum::LIGHT_SHADOW);
    SetLocalizedText(Subtitle, LocalizationKeyEnum::DIFFICULTY_SUBTITLE, FontKeyEnum::ROBOTO);
}

void UIDifficultyWindow::OnNewGameButton(GameDifficulty difficulty)
{
    // Copies the difficulty and uses nothing of the window, so the popup can keep it and call it
    // later.
    const auto start = [difficulty] { SKDispatcher::Instance().Dispatch(StartRandomEvent(difficulty)); };
    SudokuStore& store = *SudokuStore::Instance();
    const std::shared_ptr<SudokuPuzzle> replaced = store.RandomPuzzleManager().SudokuPuzzle();
    // With no puzzle, or one that is not in play, there is nothing to lose and the game starts
    // without asking.
    if (!replaced || replaced->ProgressState != PuzzleProgressState::Playing)
        return start();

    // The captured pointer keeps the old puzzle alive until the popup is answered, and makes sure
    // that the one resigned is the one that was checked above.
    store.ShowOverwritePopup([replaced, start] {
        SKDispatcher::Instance().Dispatch(PuzzleResignEvent(replaced));
        start();
    });
}

void UIDifficultyWindow::Offer(TextButton& button, GameDifficulty difficulty)
{
    button.Initialize(SudokuStore::GetDifficultyKey(difficulty), FontKeyEnum::SHADOW);
    // Captures no `this`, as the handler needs only the difficulty.
    button.AddOnClickListener([difficulty] { OnNewGameButton(difficulty); });
}

void UIDifficultyWindow::OnCloseTextButton()
{
    // Only the close button clears this camera flag here; choosing a difficulty does not.
    GameSceneElements::Instance().ControlCameraBool(Macros::BOOL_SELECTION, false);
    OnCloseButton();
}

} // namespace Brevanto::Sudoku::UI
