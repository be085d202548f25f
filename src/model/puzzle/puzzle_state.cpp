// Both ways between a game and its saved form.

#include "model/puzzle/puzzle_state.h"

#include "model/puzzle/sudoku_puzzle.h"
#include "model/saturating.h"

#include <algorithm>

namespace Brevanto::Sudoku {
namespace {

/// The fields that have one name in the game and in its saved form.
template <typename From, typename To>
void CopyBookkeeping(const From& from, To& to)
{
    // Both constructors below use this list, so a field added here travels in both directions; it
    // must also appear in `PuzzleState::Describe` to reach the file. The elapsed time, the cells
    // and the undo list differ in name or form and are converted by the constructors.
    to.ID = from.ID;
    to.Start = from.Start;
    to.Mission = from.Mission;
    to.Difficulty = from.Difficulty;
    to.AverageTimeMS = from.AverageTimeMS;
    to.MedianTimeMS = from.MedianTimeMS;
    to.HintsUsed = from.HintsUsed;
    to.Errors = from.Errors;
    to.MaxErrors = from.MaxErrors;
    to.MistakeLimit = from.MistakeLimit;
    to.MistakeLimitPending = from.MistakeLimitPending;
    to.IsChallenge = from.IsChallenge;
    to.IsReplay = from.IsReplay;
    to.IsLevelEnd = from.IsLevelEnd;
    to.DailyTimestamp = from.DailyTimestamp;
    to.Level = from.Level;
    to.Source = from.Source;
    to.ProgressState = from.ProgressState;
    to.RewardType = from.RewardType;
}

bool IsDigitOrEmpty(int value)
{
    return value == 0 || IsDigit(value);
}

// A count is accepted when `PlausibleCount` would leave it unchanged.
bool IsCount(int32_t value)
{
    return value == PlausibleCount(value);
}

// NaN fails this comparison too, so it cannot pass as a time.
bool IsSolveTime(float milliseconds)
{
    return std::abs(milliseconds) <= static_cast<float>(LargestStoredCount);
}

bool IsSoundUndoEntry(const PuzzleCellState& entry)
{
    // When marks were cleared, the digit must be a real one: marks are stored at digit - 1, so 0
    // would have no place in a cell's list.
    return IsDigitOrEmpty(entry.CellValue) && entry.Position.IsOnBoard() && entry.NoteList.size() == GridSize &&
           (entry.NotesCleared.empty() ? IsDigitOrEmpty(entry.NoteCleared) : IsDigit(entry.NoteCleared)) &&
           std::ranges::all_of(entry.NotesCleared, &CellCoordinates::IsOnBoard);
}

bool HasSoundCells(const PuzzleState& state)
{
    // The lengths come first because the loop below indexes the lists up to 80. The length of each
    // single note list is not checked, as the `SudokuCell` constructor accepts any.
    if (state.Puzzle.size() != CellCount || state.PuzzleSolution.size() != CellCount ||
        state.NoteStateList.size() != CellCount)
        return false;
    for (int index = 0; index < CellCount; ++index) {
        // Codes 201 to 209 are givens: 207 - 200 = 7 is a digit. An open cell holds 0 to 9 and
        // needs a valid solution beside it, so codes such as 10 or 200 are refused. A given's
        // stored solution is not examined, because restoring takes the digit itself.
        const bool given = IsDigit(state.Puzzle[index] - PuzzleState::GivenOffset);
        if (!given && !(IsDigitOrEmpty(state.Puzzle[index]) && IsDigit(state.PuzzleSolution[index])))
            return false;
    }
    return true;
}

bool HasSoundBookkeeping(const PuzzleState& state)
{
    const Ticks day = state.DailyTimestamp;
    // The last test demands a daily timestamp that falls exactly on a day's start.
    return IsMember(state.Mission) && IsMember(state.Difficulty) && IsMember(state.Source) &&
           IsMember(state.ProgressState) && IsMember(state.RewardType) && IsCount(state.Elapsed) &&
           IsCount(state.HintsUsed) && IsCount(state.Errors) && state.MaxErrors >= 0 &&
           IsSolveTime(state.AverageTimeMS) && IsSolveTime(state.MedianTimeMS) && day == day.Date();
}

} // namespace

PuzzleState::PuzzleState(const SudokuPuzzle& puzzle)
    : Elapsed(puzzle.ElapsedSeconds), UndoList(puzzle.UndoStack.StackList.begin(), puzzle.UndoStack.StackList.end())
{
    CopyBookkeeping(puzzle, *this);
    std::ranges::copy(puzzle.GetPuzzleArray(), std::back_inserter(Puzzle));
    std::ranges::copy(puzzle.GetSolutionArray(), std::back_inserter(PuzzleSolution));
    // Cells are visited in array order, so the notes line up with the two digit lists. A filled
    // cell still gets an entry, an empty one, to keep the count at 81.
    for (const SudokuCell& cell : puzzle.Puzzle)
        NoteStateList.push_back(cell.IsEmpty() ? NoteState{cell.NoteBytes()} : NoteState{});
}

SudokuPuzzle::SudokuPuzzle(const PuzzleState& state) : ElapsedSeconds(state.Elapsed)
{
    // Must come before the loop, which relies on the list lengths and code ranges.
    // `SavedGame::Restore` catches this error and returns null.
    if (!state.IsSound())
        throw RecordError("the saved game is damaged");
    CopyBookkeeping(state, *this);
    for (int index = 0; index < CellCount; ++index) {
        // Comparing with the offset is enough here, since `IsSound` has already refused 200 and
        // everything above 209.
        const bool given = state.Puzzle[index] > PuzzleState::GivenOffset;
        const auto value = static_cast<int16_t>(state.Puzzle[index] - (given ? PuzzleState::GivenOffset : 0));
        // Code 207 becomes a given with value 7 and solution 7; code 0 with a stored solution of 4
        // becomes an empty cell whose answer is 4.
        const int16_t solution = given ? value : int16_t{state.PuzzleSolution[index]};
        Puzzle[index] =
            SudokuCell(CellCoordinates::FromIndex(index), value, solution, given, state.NoteStateList[index].NoteList);
    }
    UndoStack.StackList.assign(state.UndoList.begin(), state.UndoList.end());
}

bool PuzzleState::IsSound() const
{
    return HasSoundBookkeeping(*this) && HasSoundCells(*this) && std::ranges::all_of(UndoList, IsSoundUndoEntry);
}

void PuzzleState::Describe(Fields& fields)
{
    // These names are the keys in the saved text. `SavedGame` reads `ID` and `DailyTimestamp` from
    // it by the same names, so those must change together.
    fields("ID", ID)("Start", Start)("Mission", Mission)("Difficulty", Difficulty)("Elapsed", Elapsed);
    fields("AverageTimeMS", AverageTimeMS)("MedianTimeMS", MedianTimeMS);
    fields("HintsUsed", HintsUsed)("Errors", Errors)("MaxErrors", MaxErrors);
    fields("MistakeLimit", MistakeLimit)("MistakeLimitPending", MistakeLimitPending);
    fields("IsChallenge", IsChallenge)("IsReplay", IsReplay)("IsLevelEnd", IsLevelEnd);
    fields("DailyTimestamp", DailyTimestamp)("Level", Level);
    fields("Source", Source)("ProgressState", ProgressState)("RewardType", RewardType);
    fields("Puzzle", Puzzle)("PuzzleSolution", PuzzleSolution)("NoteStateList", NoteStateList)("UndoList", UndoList);
}

// Such an entry has no note bytes and would fail `IsSoundUndoEntry`, which would make the whole
// game unrestorable. Entries made from a cell have nine bytes and so never equal the empty one.
void PuzzleState::AfterRead()
{
    // A null in the list reads as an entry with nothing in it.
    std::erase(UndoList, PuzzleCellState{});
}

} // namespace Brevanto::Sudoku
