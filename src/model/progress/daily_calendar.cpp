// The daily record's answers to the calendar: which days are solved, begun or on offer, and which months are complete.

#include "model/progress/daily_puzzle_data.h"
#include "model/puzzle/sudoku_puzzle.h"
#include "platform/clock.h"

#include <algorithm>
#include <set>

namespace Brevanto::Sudoku {

bool DailyPuzzleData::IsReplay(Ticks day) const
{
    // A day enters `PlayedGames_` with its first win, so one that was only begun or lost is not a
    // replay.
    return std::ranges::find(PlayedGames_, day) != PlayedGames_.end();
}

bool DailyPuzzleData::IsPuzzleInProgress(Ticks day) const
{
    const std::vector<GameReport>& reports = Statistics_.ReportList;
    // Starts append their reports, so the search from the back meets the day's newest game first.
    const auto newest = std::ranges::find(reports.rbegin(), reports.rend(), day, &GameReport::DailyTimestamp);
    return newest != reports.rend() && newest->IsPlaying();
}

bool DailyPuzzleData::IsPuzzleCompleted(Ticks day) const
{
    return std::ranges::any_of(Statistics_.ReportList, [day](const GameReport& report) {
        return report.DailyTimestamp == day && report.IsSolved();
    });
}

float DailyPuzzleData::GetPuzzleProgress(Ticks day) const
{
    float progress = 0;
    for (const GameReport& report : Statistics_.ReportList) {
        if (report.DailyTimestamp != day)
            continue;
        if (report.IsSolved())
            return 1;
        // A later report overwrites an earlier one: an attempt left at 0.6 and a new one at 0.1
        // give 0.1. A solved report anywhere among them gives 1.
        progress = report.Progress;
    }
    return progress;
}

std::vector<Ticks> DailyPuzzleData::GetSolvedDays() const
{
    std::vector<Ticks> days;
    std::set<Ticks> seen;
    for (const GameReport& report : Statistics_.ReportList) {
        // The insertion fails for a day already seen, so a replayed day is listed once. The
        // callers that count days or walk through them rely on this.
        if (report.IsSolved() && seen.insert(report.DailyTimestamp).second)
            days.push_back(report.DailyTimestamp);
    }
    return days;
}

Ticks DailyPuzzleData::GetFirstAvailableDaily() const
{
    const Ticks today = Platform::Clock::Current().Today();
    if (!IsPuzzleCompleted(today))
        return today;

    std::vector<Ticks> solved = GetSolvedDays();
    std::ranges::sort(solved, std::greater{});
    // The list cannot be empty here, because today itself is solved.
    Ticks offered = solved.front();
    // Steps back one day for each solved day that follows on. With the 10th, 9th and 7th solved,
    // the offer moves from the 10th to the 9th and the 8th, and stops there because the next
    // solved day is the 7th. A repeated day would end the walk too early.
    for (auto day = solved.begin(); day != solved.end() && *day == offered; ++day)
        offered = offered.AddDays(-1);
    return offered;
}

std::optional<Ticks> DailyPuzzleData::CheckCupEarned(const SudokuPuzzle& puzzle) const
{
    // Counts the solved reports on record, so the win has to be recorded before this is asked.
    return UnclaimedCup(puzzle.DailyTimestamp);
}

std::optional<Ticks> DailyPuzzleData::UnclaimedCup(Ticks date) const
{
    const Ticks month = date.MonthStart();
    // A month gets its cup once, however often its days are replayed.
    if (std::ranges::find(CupList_, month) != CupList_.end())
        return std::nullopt;
    // Every solved day is mapped to its month's first day and compared with `month`; a month of 30
    // days needs 30 matches.
    const auto solved = std::ranges::count(GetSolvedDays(), month, &Ticks::MonthStart);
    return solved >= date.DaysInMonth() ? std::optional(month) : std::nullopt;
}

} // namespace Brevanto::Sudoku
