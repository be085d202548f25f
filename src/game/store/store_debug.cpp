// Short cuts to call from a debugger.

#include "game/board/board_manager.h"
#include "game/store/sudoku_store.h"
#include "model/events/sk_dispatcher.h"
#include "model/puzzle/sudoku_puzzle.h"
#include "services/audio/audio_manager.h"
#include "services/rating/app_rater_helper.h"

namespace Brevanto::Sudoku {

void SudokuStore::ResetHints()
{
    HintData& hints = Instance()->HintData_;
    // The reload from file follows the clearing, so the store goes on with whatever Load returns
    // afterwards.
    hints.Clear();
    hints = HintData::Load(HintData::FileName);
}

void SudokuStore::AddHints()
{
    // Takes the normal event path; the store's handler adds the hints.
    SKDispatcher::Instance().Dispatch(AddHintsDebug{});
}

void SudokuStore::UseHint()
{
    BoardManager::Instance().GetHint();
}

void SudokuStore::DebugEndPuzzle()
{
    const std::shared_ptr<SudokuPuzzle> puzzle = Instance()->CurrentPuzzle();
    if (!puzzle)
        return;
    // Runs the celebration without PlayCompleteAnimation, so the board need not be solved and Won_
    // is not set here. The daily flag is copied, so the callback does not depend on the puzzle
    // still being current.
    BoardManager::Instance().HighlightBoardCompleted([isDaily = puzzle->IsDaily()] {
        Audio::AudioManager::Instance().PlayMusic(Audio::MusicKeysEnum::VictoryProfile);
        BoardManager::Instance().ShakeBoard();
        SKDispatcher::Instance().Dispatch(PuzzleSolvedEvent(isDaily));
    });
}

void SudokuStore::DebugPuzzleFailed()
{
    SudokuStore& store = *Instance();
    if (!store.CurrentPuzzleManager_)
        return;
    store.ShowGameOverPopup(-1);
    // Calls the manager directly and dispatches no PuzzleFailedEvent, so this path does not run
    // that handler's statistics.
    store.CurrentPuzzleManager_->OnPuzzleFailed(false);
}

void SudokuStore::DebugAppRater()
{
    AppRaterHelper::TryShowAppRater(1, true, true);
}

} // namespace Brevanto::Sudoku
