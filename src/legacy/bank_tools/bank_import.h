// Fills the bank from the tools' input files.

#pragma once

#include "legacy/bank_tools/puzzle_files.h"
#include "model/bank/puzzle_database.h"

namespace Brevanto::Sudoku {

// Each checks its whole input first. It throws `RecordError` naming the entry at fault and leaves the bank as it was.

/// Replaces the bank's puzzles. Entries of the two unused difficulties are left out.
void ImportPuzzles(PuzzleDatabase& bank, const PuzzleJsonData& list);

/// Deals the list into five sequences by average time, and writes the time of each puzzle dealt into the bank.
void ImportCampaign(PuzzleDatabase& bank, CampaignPuzzleList list);

} // namespace Brevanto::Sudoku
