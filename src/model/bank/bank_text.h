// The bank's file: plain text, one entry to a line, its words apart by single spaces.
//
//     # a comment
//     onboarding <id>
//     average <difficulty> <milliseconds>
//     puzzle <id> <difficulty> <average ms> <median ms> <81 cells>
//
// A difficulty is its name. The cells run row by row: "1" to "9" is a given, "a" to "i" a cell whose solution is 1
// to 9.

#pragma once

#include "model/bank/puzzle_database.h"

#include <string>
#include <string_view>

namespace Brevanto::Sudoku {

/// Throws `ContentError` with `fileName` and the line.
PuzzleDatabase ParseBank(std::string_view text, std::string_view fileName);
std::string FormatBank(const PuzzleDatabase& bank);

/// Whether the file can hold it: one word of visible characters.
bool IsStorableID(std::string_view id);

} // namespace Brevanto::Sudoku
