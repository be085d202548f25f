// The board's rules that need no scene.

#include "game/board/board_rules.h"
#include "model/settings/settings_data.h"

#include <gtest/gtest.h>

namespace Brevanto::Sudoku {
namespace {

// Runs one table of cases through BoardRules::LookOf, which picks a cell's look from its content,
// its selection state, whether its number is repeated, and the player's settings. No look at all
// is a valid answer and is expected as an empty optional.
TEST(BoardRules, ACellLooksAsItsContentItsSelectionAndTheSettingsSay)
{
    // The solution is 5 throughout, so 5 is right, 4 is wrong and 0 leaves the cell empty.
    const auto holding = [](int16_t value, bool given = false) { return SudokuCell({}, value, 5, given, {}); };
    const SudokuCell empty = holding(0), given = holding(5, true), right = holding(5), wrong = holding(4);
    constexpr auto Verification = &SettingsData::ErrorVerificationToggle;

    struct Case {
        SudokuCell Cell;
        CellState State;
        bool Duplicate;
        // Settings to switch off for the case; the others keep their defaults.
        std::vector<bool SettingsData::*> Off;
        std::optional<BoardState> Look;
    };
    using enum BoardState;
    using enum CellState;
    // With verification off, right and wrong numbers both get the Fallback look. A repeated 5 then
    // shows as wrong even though it is the solution, unless the repeat or board highlight is off
    // too.
    const std::vector<Case> cases{
        {empty, Selected, false, {}, Blank_Selected},
        {empty, Highlighted, false, {}, std::nullopt},
        {given, None, false, {}, std::nullopt},
        {given, Active, true, {Verification}, Normal_Highlighted_01},
        {given, Active, false, {&SettingsData::BoardHighlightToggle}, Normal},
        {right, Highlighted, false, {}, Correct_Highlighted_02},
        {right, Highlighted, false, {&SettingsData::TwinsHighlightToggle}, Correct},
        {right, Active, true, {}, Correct_Highlighted_01},
        {wrong, Unselected, false, {}, Wrong},
        {wrong, Selected, true, {Verification}, Fallback_Selected},
        {right, Active, true, {Verification}, Wrong_Highlighted_01},
        {right, Active, true, {Verification, &SettingsData::RepeatedHighlightToggle}, Fallback_Highlighted_01},
        {right, Active, true, {Verification, &SettingsData::BoardHighlightToggle}, Fallback},
    };
    for (size_t index = 0; index < cases.size(); ++index) {
        const Case& test = cases[index];
        // Made anew for each case, so a switched-off setting does not carry over.
        SettingsData settings;
        for (const auto toggle : test.Off)
            settings.*toggle = false;
        EXPECT_EQ(BoardRules::LookOf(test.Cell, test.State, test.Duplicate, settings), test.Look) << "case " << index;
    }
}

} // namespace
} // namespace Brevanto::Sudoku
