/*
 * Leads from the settings into the tutorial game, with a question first if a game is being played.
 * With or without the question, LeaveForTutorial does the work: it chooses the screen to pop to by
 * what is on the stack, and the tutorial opens from the callback of that pop.
 */
#include "screens/settings/tutorial_replay.h"

#include "foundation/screens/ui_manager.h"
#include "game/board/board_manager.h"
#include "game/store/sudoku_store.h"
#include "model/puzzle/sudoku_puzzle.h"

namespace Brevanto::Sudoku::UI {

namespace {

// A missing puzzle counts as not being played, so callers need no null check.
bool IsBeingPlayed(const std::shared_ptr<SudokuPuzzle>& puzzle)
{
    return puzzle && puzzle->ProgressState == PuzzleProgressState::Playing;
}

void OpenTutorialInPlaceOf(const ScreenID& screen)
{
    UIManager::Instance().QueuePopTo(screen, true,
                                     [](const ScreenID&) { SudokuStore::Instance()->OpenOnBoarding(false); });
}

/// The stack decides the way, not the puzzle: a game that was left for home is still being played.
void LeaveForTutorial()
{
    using namespace ScreenIDs;
    const UIManager& screens = UIManager::Instance();
    // With a game screen on the stack the puzzle is left first, and the pop is queued only from
    // the callback of that exit.
    if (screens.GetScreen(GAME_SCREEN))
        BoardManager::Instance().ExitPuzzle([] { OpenTutorialInPlaceOf(GAME_SCREEN); }, BoardManager::UsualExitDelay);
    else
        OpenTutorialInPlaceOf(screens.GetScreen(MAIN_MENU) ? MAIN_MENU : SETTINGS_SCREEN);
}

} // namespace

void ReplayTutorial()
{
    SudokuStore& store = *SudokuStore::Instance();
    if (IsBeingPlayed(store.CurrentPuzzle()) || IsBeingPlayed(store.RandomPuzzleManager().SudokuPuzzle())) {
        store.ShowYesNoMessagePopup(LocalizationKeyEnum::TUTORIAL, LocalizationKeyEnum::POPUP_OVERWRITE_GAME_MESSAGE,
                                    LeaveForTutorial, true, {}, false);
        // Nothing has been left yet at this point: LeaveForTutorial is handed to the popup and
        // does not run here.
        return;
    }
    UIManager::Instance().LoadingUntilPush();
    LeaveForTutorial();
}

} // namespace Brevanto::Sudoku::UI
