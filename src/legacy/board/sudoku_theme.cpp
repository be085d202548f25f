/*
 * Keeps the palette in use for the older board in one shared static slot, and reads palettes from
 * their authored fields. The slot fills itself at the first request, from the saved setting, and
 * holds that choice until `SetTheme` replaces it. Replacing it repaints nothing: the board must be
 * told through its `OnThemeChange`. Cell colours sit in a table by given, duplicate and state,
 * which is loaded and looked up with the same three indices.
 */
#include "legacy/board/sudoku_theme.h"

#include "engine/core/statics.h"
#include "model/settings/settings_v1.h"

#include <fmt/format.h>

namespace Brevanto::Sudoku::Legacy {

namespace {

struct Selection {
    Asset<SudokuTheme> Theme;
};

Asset<SudokuTheme> SavedTheme()
{
    const Asset<ThemeDatabase> database = LoadAsset<ThemeDatabase>(ThemeDatabase::Path);
    const Asset<SudokuTheme>* saved = database->Values.Find(SettingsV1::ThemeID());
    // An unknown saved ID falls back to the first palette. That needs at least one entry, which is
    // why `ThemeDatabase::Describe` fails on an empty database.
    return saved ? *saved : database->Values.begin()->second;
}

} // namespace

const SudokuTheme& SudokuTheme::SelectedTheme()
{
    if (!Static<Selection>().Theme)
        SetTheme(SavedTheme());
    return *Static<Selection>().Theme;
}

void SudokuTheme::SetTheme(Asset<SudokuTheme> theme)
{
    Static<Selection>().Theme = std::move(theme);
}

const SudokuTheme::CellColors& SudokuTheme::Cell(bool isGiven, bool isDuplicate, CellState state) const
{
    // The flags index as 0 or 1: a selected given that is a duplicate reads `Cells_[1][1].at(1)`.
    return Cells_[isGiven][isDuplicate].at(static_cast<size_t>(state));
}

void SudokuTheme::Describe(Fields& fields)
{
    fields("_ID", ID)("_MenuBackground", MenuBackground);
    fields("_BackButtonSprite", BackButtonSprite)("_StatsButtonSprite", StatsButtonSprite);
    fields("_PauseButtonSprite", PauseButtonSprite)("_ThemeButtonSprite", ThemeButtonSprite);
    fields("_RadioButtonSprite", RadioButtonSprite)("_SettingsButtonSprite", SettingsButtonSprite);
    fields("_ResumeButtonSprite", ResumeButtonSprite)("_RestartButtonSprite", RestartButtonSprite);

    fields("_MenuBackgroundColor", MenuBackgroundColor)("_GridBackColor", GridBackColor);
    fields("_GridLinesColor", GridLinesColor)("_IconColor", IconColor)("_IconTextColor", IconTextColor);
    fields("_HintColor", HintColor)("_TopLabelTextColor", TopLabelTextColor)("_TopValueTextColor", TopValueTextColor);
    fields("_CellNoteTextColor", CellNoteTextColor)("_CellAnimationColor", CellAnimationColor);
    fields("_KeypadTextColor", KeypadTextColor)("_KeypadLockColor", KeypadLockColor);
    fields("_KeypadDisabledColor", KeypadDisabledColor)("_KeypadSquareDefaultColor", KeypadSquareDefaultColor);
    fields("_KeypadSquareHighlightedColor", KeypadSquareHighlightedColor);
    fields("_ThickGridLines", ThickGridLines)("_ThinGridLines", ThinGridLines);
    fields("_UserMistakeCellTextColor", UserMistakeCellTextColor);
    fields("_UserNoteHighlightedCellTextColor", UserNoteHighlightedCellTextColor);
    DescribeCells(fields);
}

// Builds the field names from the indices, 16 cells of two colours each. A given duplicate in the
// highlighted state yields "_StaticErrorHighlightedCellTextColor" and its background twin. The
// enumerators' names are thus part of the authored data, and renaming one orphans its fields. A
// fifth state would also need a longer array, or `at` throws.
void SudokuTheme::DescribeCells(Fields& fields)
{
    for (const bool isGiven : {false, true}) {
        for (const bool isDuplicate : {false, true}) {
            for (const CellState state : EnumValues<CellState>()) {
                const std::string name =
                    fmt::format("_{}{}{}Cell", isGiven ? "Static" : "User", isDuplicate ? "Error" : "", NameOf(state));
                CellColors& colors = Cells_[isGiven][isDuplicate].at(static_cast<size_t>(state));
                fields(name + "TextColor", colors.Text)(name + "BackgroundColor", colors.Background);
            }
        }
    }
}

void ThemeDatabase::Describe(Fields& fields)
{
    fields("_Values", Values);
    if (Values.Count() == 0)
        fields.Fail("there must be a palette");
}

} // namespace Brevanto::Sudoku::Legacy
