// The looks of a board cell. Their names are the state keys of the theme tables.

#pragma once

#include "engine/data/enum_names.h"

#include <cstdint>

namespace Brevanto::Sudoku {

/// `Normal` is a given, `Correct` and `Wrong` a player's digit under error verification, `Fallback` one without it.
/// `_Highlighted_01` shares a unit with the selected cell, `_Highlighted_02` its digit.
enum class BoardState : int32_t {
    Blank,
    Blank_Highlighted_01,
    Blank_Selected,
    Normal,
    Normal_Highlighted_01,
    Normal_Highlighted_02,
    Normal_Selected,
    Correct,
    Correct_Highlighted_01,
    Correct_Highlighted_02,
    Correct_Selected,
    Wrong,
    Wrong_Highlighted_01,
    Wrong_Highlighted_02,
    Wrong_Selected,
    Fallback,
    Fallback_Highlighted_01,
    Fallback_Highlighted_02,
    Fallback_Selected,
    Note_Normal,
    Note_Highlighted,
};
NAME_ENUM(BoardState, Blank, Blank_Highlighted_01, Blank_Selected, Normal, Normal_Highlighted_01, Normal_Highlighted_02,
          Normal_Selected, Correct, Correct_Highlighted_01, Correct_Highlighted_02, Correct_Selected, Wrong,
          Wrong_Highlighted_01, Wrong_Highlighted_02, Wrong_Selected, Fallback, Fallback_Highlighted_01,
          Fallback_Highlighted_02, Fallback_Selected, Note_Normal, Note_Highlighted)

} // namespace Brevanto::Sudoku
