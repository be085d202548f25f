// The palettes of the older board and keypad, which stand apart from the theme engine.

#pragma once

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"
#include "foundation/essentials/udictionary.h"

#include <array>

namespace Brevanto::Sudoku::Legacy {

/// `Active` is a cell in the selected cell's row, column or box; `Highlighted` one that holds its digit.
enum class CellState : int32_t { Unselected, Selected, Active, Highlighted };
NAME_ENUM(CellState, Unselected, Selected, Active, Highlighted)

class SudokuTheme {
public:
    struct CellColors {
        Color Text;
        Color Background;
    };

    /// Until one is set, the saved palette, or else the first.
    static const SudokuTheme& SelectedTheme();
    static void SetTheme(Asset<SudokuTheme> theme);

    int32_t ID = 0;

    Sprite MenuBackground;
    Sprite BackButtonSprite;
    Sprite StatsButtonSprite;
    Sprite PauseButtonSprite;
    Sprite ThemeButtonSprite;
    Sprite RadioButtonSprite;
    Sprite SettingsButtonSprite;
    Sprite ResumeButtonSprite;
    Sprite RestartButtonSprite;

    Color MenuBackgroundColor;
    Color GridBackColor;
    Color GridLinesColor;
    Color IconColor;
    Color IconTextColor;
    Color HintColor;
    Color TopLabelTextColor;
    Color TopValueTextColor;
    Color CellNoteTextColor;
    Color KeypadTextColor;
    Color KeypadLockColor;
    Color KeypadDisabledColor;
    Color KeypadSquareHighlightedColor;
    Color KeypadSquareDefaultColor;
    Color CellAnimationColor;
    Color ThickGridLines;
    Color ThinGridLines;
    Color UserMistakeCellTextColor;
    Color UserNoteHighlightedCellTextColor;

    /// Authored as "_" + "User" or "Static" + "Error" for a duplicate + the state + "CellTextColor" or
    /// "CellBackgroundColor".
    const CellColors& Cell(bool isGiven, bool isDuplicate, CellState state) const;

    void Describe(Fields& fields);

private:
    void DescribeCells(Fields& fields);

    /// By given, by duplicate and by state.
    std::array<CellColors, 4> Cells_[2][2];
};

using ThemeDictionary = Quorrel::Essentials::UDictionary<int32_t, Asset<SudokuTheme>>;

struct ThemeDatabase {
    static constexpr std::string_view Path = "legacy/palettes/database";

    ThemeDictionary Values;

    void Describe(Fields& fields);
};

} // namespace Brevanto::Sudoku::Legacy
