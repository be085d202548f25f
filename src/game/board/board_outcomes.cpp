// What follows a move: a defeat, a win, a completed unit or the offer to finish. And the moves that the board makes for
// the player.

#include "engine/core/random.h"
#include "engine/routines/scheduler.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/essentials/macros.h"
#include "game/board/board_manager.h"
#include "game/store/sudoku_store.h"
#include "model/saturating.h"
#include "services/audio/audio_manager.h"

namespace Brevanto::Sudoku {
namespace {

// Needs a non-empty list, which both callers check first. The list holds pointers, so erasing the
// entry removes only the pointer from the list and the returned cell stays valid. Taking the cell
// out is what keeps a repeated call from drawing it twice.
BoardCell& TakeAtRandom(BoardManager::Cells& cells)
{
    const auto picked = cells.begin() + RandomRange(0, static_cast<int>(cells.size()));
    BoardCell& cell = **picked;
    cells.erase(picked);
    return cell;
}

} // namespace

// Answers whether the mistake lost the game.
bool BoardManager::CountMistake()
{
    Increment(Puzzle_->Errors);
    SKDispatcher::Instance().Dispatch(BoardCellErrorEvent{});
    // Read after the increment, so this mistake counts. With MaxErrors at 3, the third mistake
    // brings Errors to 3 and the game is lost.
    const bool lost = BoardRules::HasReachedMistakeLimit(*Puzzle_);
    if (lost)
        Fail(true);
    return lost;
}

// The order matters: a solved board leaves at the first test, so a full board that reaches the
// second one holds at least one wrong digit and is a defeat. Only a board with empty cells goes on
// to the unit highlights and the offer to finish.
void BoardManager::CheckOutcome()
{
    if (CheckComplete()) {
        PlayCompleteAnimation();
    } else if (CheckFullBoard()) {
        Fail(false);
    } else {
        PerformPuzzleAnimations();
        CheckAutoComplete(true);
    }
}

bool BoardManager::CheckComplete() const
{
    return Puzzle_ && BoardRules::IsSolved(*Puzzle_);
}

bool BoardManager::CheckFullBoard() const
{
    return Puzzle_ && BoardRules::IsFull(*Puzzle_);
}

// Needs a puzzle, since the pointer is used unchecked. The state changes before the dispatch, so
// that handlers already find the puzzle failed.
void BoardManager::Fail(bool byErrorReached)
{
    Puzzle_->ProgressState = PuzzleProgressState::Failed;
    SKDispatcher::Instance().Dispatch(PuzzleFailedEvent(Puzzle_->IsDaily(), byErrorReached));
}

void BoardManager::PlayCompleteAnimation()
{
    // The exchange lets the win through once and turns later calls away while Won_ stays set. The
    // null test comes first, so a call without a puzzle does not use up the flag.
    if (!Puzzle_ || std::exchange(Won_, true))
        return;
    Highlight_.Kill();
    HideAllHighlights();
    // The solved event waits in here, so with highlights on the store hears of the win only when
    // HighlightBoardCompleted runs the callback.
    const auto celebrate = [this] {
        Audio::AudioManager::Instance().PlayMusic(Audio::MusicKeysEnum::VictoryProfile);
        ShakeBoard();
        SKDispatcher::Instance().Dispatch(PuzzleSolvedEvent(Puzzle_->IsDaily()));
    };
    if (Settings().BoardHighlightToggle) {
        HighlightBoardCompleted(celebrate);
    } else {
        ResetCells();
        celebrate();
    }
}

void BoardManager::ShakeBoard()
{
    BoardAnimation_->SetTrigger(Macros::TRIGGER_SHAKE);
}

void BoardManager::PerformPuzzleAnimations()
{
    if (!SelectedCell_ || !Settings().BoardAnimationsToggle || GameState_ == GameState::OnBoarding)
        return;
    // A highlight plays over plain cells.
    const auto unselectIfComplete = [this](Sharing shares) {
        const Cells unit = UnitOf(*SelectedCell_, shares);
        const bool complete = std::ranges::all_of(unit, &SudokuCell::IsCorrect, &BoardCell::Cell);
        if (complete)
            std::ranges::for_each(unit, &BoardCell::ResetState);
        return complete;
    };
    // Each unit gets its own variable because the check also resets the cells. Joined in a single
    // || expression, the first complete unit would keep the others from being checked and reset.
    const bool line = unselectIfComplete(&BoardCell::SharesRow);
    const bool column = unselectIfComplete(&BoardCell::SharesColumn);
    const bool area = unselectIfComplete(&BoardCell::SharesBox);
    if (line || column || area)
        MultipleHighlights(SelectedCell_.Get(), line, column, area, [this] { SelectCells(SelectedCell_.Get()); });
}

void BoardManager::CheckAutoComplete(bool showMessage)
{
    // The flag makes the offer go out once until it is cleared again. The puzzle is tested before
    // the rule that dereferences it.
    if (AutoCompleteAvailable_ || !Puzzle_ || !BoardRoot_->IsActiveSelf() ||
        !BoardRules::IsNearlySolved(*Puzzle_, ThresholdToAutoComplete_))
        return;
    AutoCompleteAvailable_ = true;
    SKDispatcher::Instance().Dispatch(AutoCompleteAvailableEvent(showMessage));
}

void BoardManager::AutoComplete()
{
    if (!Puzzle_ || IsFinishing())
        return;
    Analytics::AnalyticsManager::Instance().LogAutoComplete();
    // Takes in wrong digits as well as empty cells, so the routine can correct a board that is not
    // clean.
    Cells unsolved = CellsWhere([](const BoardCell& cell) { return !cell.Cell()->IsCorrect(); });
    AutoComplete_ = RunRoutine(AutoCompleteCorRoutine(std::move(unsolved)));
}

// The list comes by value because the routine is suspended between cells and needs its own copy.
// Five cells take four waits, about 0.8 seconds, as none follows the last.
Routine BoardManager::AutoCompleteCorRoutine(Cells cells)
{
    constexpr float TimeBetweenCells = 0.2f;
    while (!cells.empty()) {
        // Asked anew before each cell, so a pause that begins during the wait holds back the next
        // one.
        co_await Until([this] { return !Paused(); });
        FillWithSolution(TakeAtRandom(cells), false);
        if (!cells.empty())
            co_await Seconds{TimeBetweenCells};
    }
    // The cells were filled with checkCompleted off, so the win is looked for here, once, at the
    // end.
    if (CheckComplete())
        PlayCompleteAnimation();
}

void BoardManager::GetHint()
{
    if (!TakesInput() || !IsPlaying() || Store_->GlobalHints() < 1)
        return;
    // With no empty cell the method leaves before anything is counted or dispatched, so no hint is
    // spent. The stock itself goes down in the store's handler for HintUsedEvent.
    Cells empty = CellsWhere([](const BoardCell& cell) { return cell.Cell()->IsEmpty(); });
    if (empty.empty())
        return;
    Increment(Puzzle_->HintsUsed);
    FillWithSolution(TakeAtRandom(empty), true);
    SKDispatcher::Instance().Dispatch(HintUsedEvent{});
}

void BoardManager::FillWithSolution(BoardCell& cell, bool checkCompleted)
{
    // ApplyKey is given no cell, so the target has to be the selected one first. Note mode is not
    // restored afterwards.
    NoteMode_ = false;
    SelectedCell_ = cell;
    ApplyKey(cell.Cell()->Solution, checkCompleted);
}

void BoardManager::FillSelectedCell()
{
    if (SelectedCell_)
        PressKey(SelectedCell_->Cell()->Solution, true);
}

} // namespace Brevanto::Sudoku
