// How a game is named in analytics: a random one by its difficulty, a daily one by its day.

#pragma once

#include <cstdint>

namespace Brevanto::Sudoku {

struct SudokuPuzzle;

namespace GameTelemetry {

void LogSolved(const SudokuPuzzle& puzzle, bool completedMission);
void LogLost(const SudokuPuzzle& puzzle);
void LogHintUsed(const SudokuPuzzle& puzzle);
void LogHintsFromAd(const SudokuPuzzle& puzzle);
/// Says nothing unless this win is a milestone.
void LogWinCount(int32_t totalWins);

} // namespace GameTelemetry

} // namespace Brevanto::Sudoku
