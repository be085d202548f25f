// The tutorial game. The board shows one box, then a row, then a column, each with one cell to fill, and then the rest.

#include "engine/routines/scheduler.h"
#include "game/board/board_manager.h"
#include "model/events/game_events.h"
#include "model/puzzle/sudoku_puzzle.h"

namespace Brevanto::Sudoku {
namespace {

/// The tutorial puzzle has these cells empty.
constexpr CellCoordinates BoxTarget{4, 4};
constexpr CellCoordinates RowTarget{1, 4};
constexpr CellCoordinates ColumnTarget{1, 6};

} // namespace

void BoardManager::InitializeOnBoardingPuzzle(std::shared_ptr<SudokuPuzzle> sPuzzle)
{
    Prepare(std::move(sPuzzle), GameState::OnBoarding);
    Progress_ = 0;
    Load_ = RunRoutine(LoadBoardForOnBoardingRoutine());
}

Routine BoardManager::LoadBoardForOnBoardingRoutine()
{
    Puzzle_->ProgressState = PuzzleProgressState::None;
    co_await EntranceRoutine();
    for (int index = 0; index < CellCount; ++index) {
        const CellCoordinates place = CellCoordinates::FromIndex(index);
        BindCell(place, RandomAppearDelay(),
                 SudokuPuzzle::GetSquareTop(place) != SudokuPuzzle::GetSquareTop(BoxTarget));
    }
    NextCell_ = CellAt(BoxTarget);
    NextCell_->AddOnClickListener(std::bind_front(&BoardManager::OnFirstOnBoardingCellClicked, this));
    NextCell_->PlayContinuousPressAnimation();
    co_await AnnounceDigitsRoutine(2);

    BeginPlay();
    co_await NextFrame{};
    co_await NextFrame{};
    Loading_ = false;
}

Vec2 BoardManager::GetCurrentOnBoardingCell() const
{
    return NextCell_ ? NextCell_->Place().WorldPosition() : Vec2{};
}

void BoardManager::OnFirstOnBoardingCellClicked(BoardCell& cell)
{
    // A tap during the load would use the step up before there is a pointer to move on.
    if (!TakesInput())
        return;
    SKDispatcher::Instance().Dispatch(OnBoardingFirstCellClickedEvent{});
    OnCellClicked(cell);
    cell.AddOnClickListener(std::bind_front(&BoardManager::OnCellClicked, this));
}

// Any move in the target will do, right or wrong.
void BoardManager::OnOnBoardingCellCorrect(BoardCell& cell)
{
    if (&cell != NextCell_.Get())
        return;
    NextCell_ = nullptr;
    NextTarget_.Kill();
    switch (Progress_++) {
    case 0:
        SKDispatcher::Instance().Dispatch(OnBoardingFirstCellFilledEvent{});
        MultipleHighlights(&cell, false, false, true, [this] { LoadNextBoardSection(true); });
        break;
    case 1: MultipleHighlights(&cell, true, false, false, [this] { LoadNextBoardSection(false); }); break;
    default: MultipleHighlights(&cell, false, true, false, [this] { FinishOnBoarding(); });
    }
}

void BoardManager::LoadNextBoardSection(bool line)
{
    NextCell_ = CellAt(line ? RowTarget : ColumnTarget);
    for (BoardCell* cell : UnitOf(*NextCell_, line ? &BoardCell::SharesRow : &BoardCell::SharesColumn))
        cell->ShowCell(RandomAppearDelay());

    NextTarget_ = CallDelayed(*this, MaxCellAnimDelay + 0.1f, [this] {
        SelectedCell_ = NextCell_;
        NextCell_->PlayContinuousPressAnimation();
    });
}

void BoardManager::LoadAllBoard()
{
    for (const auto& cell : BoardCells_)
        cell->ShowCell(RandomAppearDelay());
}

void BoardManager::FinishOnBoarding()
{
    InPuzzle_ = true;
    LoadAllBoard();
    GameState_ = GameState::None;
    SKDispatcher::Instance().Dispatch(OnBoardingFinishEvent{});
}

} // namespace Brevanto::Sudoku
