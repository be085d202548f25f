/*
 * Builds and restarts games and converts their cells to flat lists and grids. Both constructors
 * here and the `Reset` that takes bank data go through `Initialize`, which fills the cells from
 * coded bytes. Everything indexed runs row by row, so a position in one list is the same cell in
 * the others.
 */
#include "model/puzzle/sudoku_puzzle.h"

#include "model/bank/puzzle_provider.h"
#include "model/puzzle/puzzle_state.h"
#include "platform/clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Brevanto::Sudoku {

SudokuPuzzle::SudokuPuzzle(const PuzzleData& data, Ticks dailyTimestamp) : SudokuPuzzle(data, PuzzleSource::Daily)
{
    DailyTimestamp = dailyTimestamp;
}

SudokuPuzzle::SudokuPuzzle(const PuzzleData& data, PuzzleSource source)
{
    Initialize(data.Puzzle, data.Difficulty, data.PuzzleID, source, data.AverageTimeMS, data.MedianTimeMS);
}

void SudokuPuzzle::Initialize(const CellBytes& codedPuzzle, GameDifficulty difficulty, std::string id,
                              PuzzleSource source, float averageTimeMS, float medianTimeMS)
{
    // `Errors`, `Mission` and `ProgressState` are not touched here, so the `Reset` that reuses an
    // existing game sets them itself.
    Source = source;
    Difficulty = difficulty;
    AverageTimeMS = averageTimeMS;
    MedianTimeMS = medianTimeMS;
    ElapsedSeconds = 0;
    HintsUsed = 0;
    ID = std::move(id);
    Start = Platform::Clock::Current().Now();
    for (int index = 0; index < CellCount; ++index) {
        const uint8_t code = codedPuzzle[index];
        // One coded byte holds both the digit and whether it is shown. The digit becomes the
        // solution even when the cell starts empty.
        Puzzle[index] = SudokuCell(CellCoordinates::FromIndex(index), BankCell::Digit(code), BankCell::IsGiven(code));
    }
    UndoStack.Clear();
}

void SudokuPuzzle::Reset()
{
    Mission = PuzzleMission::None;
    HintsUsed = 0;
    ElapsedSeconds = 0;
    Errors = 0;
    Start = Platform::Clock::Current().Now();
    ProgressState = PuzzleProgressState::Playing;
    RewardType = RewardType::None;
    RewardedHints = 0;
    for (SudokuCell& cell : Puzzle) {
        // Givens are skipped because they already show their digit. Passing an open cell its own
        // solution clears the value and the marks but keeps the answer.
        if (!cell.IsStatic)
            cell.Initialize(cell.Solution, false);
    }
    // Old entries describe cells from before the restart, so undoing them would bring back erased
    // input.
    UndoStack.Clear();
}

void SudokuPuzzle::Reset(const PuzzleData& data, PuzzleSource source)
{
    Initialize(data.Puzzle, data.Difficulty, data.PuzzleID, source, AverageTimeMS, MedianTimeMS);
    Mission = PuzzleMission::None;
    ProgressState = PuzzleProgressState::Playing;
    Errors = 0;
}

float SudokuPuzzle::GetMissionTime() const
{
    // A median this far from its level's average says more about the data than about the puzzle.
    constexpr float OutlierMS = 300'000;
    const float average = PuzzleProvider::GetDifficultyAvgTime(Difficulty);
    // With an average of 600,000, a median of 950,000 is 350,000 away and gives the average, while
    // 850,000 is within the limit and is used itself.
    return std::abs(MedianTimeMS - average) > OutlierMS ? average : MedianTimeMS;
}

CellBytes SudokuPuzzle::GetPuzzleArray() const
{
    CellBytes bytes{};
    std::ranges::transform(Puzzle, bytes.begin(), [](const SudokuCell& cell) {
        // A given 7 becomes 207 and a player's 7 stays 7, the form that `PuzzleState` stores. The
        // largest code, 209, still fits a byte.
        return static_cast<uint8_t>(cell.IsStatic ? cell.Solution + PuzzleState::GivenOffset : cell.Value);
    });
    return bytes;
}

CellBytes SudokuPuzzle::GetSolutionArray() const
{
    CellBytes bytes{};
    std::ranges::transform(Puzzle, bytes.begin(), &SudokuCell::Solution);
    return bytes;
}

void SudokuPuzzle::SetUserEntries(const CellBytes& userEntries)
{
    // `SetValue` leaves givens alone, so entries at their places have no effect.
    for (int index = 0; index < CellCount; ++index)
        Puzzle[index].SetValue(userEntries[index]);
}

Grid<int> SudokuPuzzle::ToIntArray() const
{
    Grid<int> values{};
    std::ranges::transform(Puzzle, values.begin(), &SudokuCell::Value);
    return values;
}

bool SudokuPuzzle::CheckSolution(const Grid<int>& solution, int ignoreX, int ignoreY) const
{
    // Empty cells and the ignored one cannot fail, so an unfinished board passes as long as no
    // filled cell contradicts the solution.
    return std::ranges::all_of(Puzzle, [&](const SudokuCell& cell) {
        return cell.Coordinates == CellCoordinates(ignoreX, ignoreY) || cell.Value == 0 ||
               cell.Value == solution[cell.Coordinates];
    });
}

std::string SudokuPuzzle::PrintSolution(const Grid<int>& solution)
{
    std::string text;
    for (int y = 0; y < GridSize; ++y) {
        for (int x = 0; x < GridSize; ++x)
            text += fmt::format("{} ", solution(x, y));
        text += '\n';
    }
    return text;
}

CellCoordinates SudokuPuzzle::GetSquareTop(CellCoordinates coords)
{
    // Subtracting the remainder steps back to the box's first column and row: (5, 7) becomes (3,
    // 6).
    return {coords.x - coords.x % BoxSize, coords.y - coords.y % BoxSize};
}

} // namespace Brevanto::Sudoku
