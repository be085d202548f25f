// The figures that are worked out from a list of game reports.

#pragma once

#include "model/progress/statistics.h"

#include <optional>
#include <span>
#include <string>

namespace Brevanto::Sudoku::StatisticsFigures {

using Reports = std::span<const GameReport>;

int GamesWon(Reports reports);

/// Whole percent, rounded down; none without a game.
std::optional<int> WinRate(Reports reports);
/// The same among the games started since the midnight that began Sunday.
std::optional<int> WeekWinRate(Reports reports, Ticks now);

/// The seconds of the quickest win that took at least `shortest`; 0 when there is none.
int BestTime(Reports reports, int shortest = 1);
/// The seconds of the average win, rounded down; 0 when there is none.
int AverageTime(Reports reports);

/// "66%"
std::string RateText(int percent);
/// "75m 08s"
std::string TimeText(int seconds);

} // namespace Brevanto::Sudoku::StatisticsFigures
