/*
 * Decides from a cell, its selection state and the settings which look it gets, and answers yes or
 * no questions about the whole grid. A look is found in two steps: the state and the highlight
 * settings pick a table, then the cell's content picks the entry. The functions keep no state and
 * change neither puzzle nor settings, so they can be called in any order.
 */
#include "game/board/board_rules.h"

#include "model/puzzle/sudoku_puzzle.h"
#include "model/settings/settings_data.h"

#include <algorithm>

namespace Brevanto::Sudoku::BoardRules {
namespace {

using enum BoardState;

/// The looks of one selection state, by what the cell holds.
struct Looks {
    std::optional<BoardState> Empty;
    BoardState Given;
    BoardState ShownCorrect;
    BoardState ShownWrong;
    BoardState Unjudged;
};

constexpr Looks Plain{Blank, Normal, Correct, Wrong, Fallback};
constexpr Looks SameUnit{Blank_Highlighted_01, Normal_Highlighted_01, Correct_Highlighted_01, Wrong_Highlighted_01,
                         Fallback_Highlighted_01};
// An empty cell has no digit to share, hence no entry for it.
constexpr Looks SameDigit{std::nullopt, Normal_Highlighted_02, Correct_Highlighted_02, Wrong_Highlighted_02,
                          Fallback_Highlighted_02};
constexpr Looks Chosen{Blank_Selected, Normal_Selected, Correct_Selected, Wrong_Selected, Fallback_Selected};

// A highlight that is switched off gives the plain table rather than null, so the cell loses its
// old colour. Null, for None, means that the look stays as it is.
const Looks* LooksFor(CellState state, const SettingsData& settings)
{
    switch (state) {
    case CellState::Unselected: return &Plain;
    case CellState::Selected: return &Chosen;
    case CellState::Active: return settings.BoardHighlightToggle ? &SameUnit : &Plain;
    case CellState::Highlighted: return settings.TwinsHighlightToggle ? &SameDigit : &Plain;
    default: return nullptr;
    }
}

} // namespace

std::optional<BoardState> LookOf(const SudokuCell& cell, CellState state, bool isDuplicate,
                                 const SettingsData& settings)
{
    const Looks* looks = LooksFor(state, settings);
    if (!looks)
        return std::nullopt;
    if (cell.Value <= 0)
        return looks->Empty;
    if (cell.IsStatic)
        return looks->Given;
    // Verification judges each digit the player entered, so the duplicate mark below matters only
    // when it is off.
    if (settings.ErrorVerificationToggle)
        return cell.IsCorrect() ? looks->ShownCorrect : looks->ShownWrong;
    // Comparing addresses works because LooksFor returns these very tables. With verification off
    // and both highlights on, a repeated 5 in an Active cell shows Wrong_Highlighted_01, but
    // Fallback_Selected once it is the selected cell.
    const bool showsDuplicate = isDuplicate && settings.RepeatedHighlightToggle && looks == &SameUnit;
    return showsDuplicate ? looks->ShownWrong : looks->Unjudged;
}

bool IsLocked(const SudokuCell& cell, const SettingsData& settings)
{
    // With verification off, even a correct digit stays open to change, so locking does not give
    // the answer away.
    return cell.IsStatic || (settings.ErrorVerificationToggle && cell.IsCorrect());
}

bool IsSolved(const SudokuPuzzle& puzzle)
{
    return std::ranges::all_of(puzzle.Puzzle, &SudokuCell::IsCorrect);
}

bool IsFull(const SudokuPuzzle& puzzle)
{
    return std::ranges::none_of(puzzle.Puzzle, &SudokuCell::IsEmpty);
}

bool IsNearlySolved(const SudokuPuzzle& puzzle, int emptyCells)
{
    const auto isWrong = [](const SudokuCell& cell) { return !cell.IsStatic && !cell.IsEmpty() && !cell.IsCorrect(); };
    // With emptyCells at 5, five gaps and no wrong digit pass, while six gaps or a single wrong
    // digit fail. A solved grid passes too.
    return std::ranges::none_of(puzzle.Puzzle, isWrong) &&
           std::ranges::count_if(puzzle.Puzzle, &SudokuCell::IsEmpty) <= emptyCells;
}

bool HasReachedMistakeLimit(const SudokuPuzzle& puzzle)
{
    // Without an active limit or a campaign puzzle, no number of errors loses the game.
    return (puzzle.MistakeLimitActive() || puzzle.IsCampaign()) && puzzle.Errors >= puzzle.MaxErrors;
}

DigitCounts CountDigits(const SudokuPuzzle& puzzle)
{
    DigitCounts counts{};
    for (const SudokuCell& cell : puzzle.Puzzle) {
        // Keeps the index in range: an empty cell's 0 would become -1. Wrong digits are counted
        // like correct ones.
        if (IsDigit(cell.Value))
            ++counts[cell.Value - 1];
    }
    return counts;
}

} // namespace Brevanto::Sudoku::BoardRules
