/*
 * Fills the blocks of figures for daily and random puzzles. The base class compares the record's
 * time stamp with the one it last stored and, if they differ, refreshes the labels from whatever
 * Statistics returns. The subclasses supply the record and its stamp from their own puzzle
 * manager, the random one for a single difficulty.
 */
#include "legacy/statistics/stats_containers.h"

#include "foundation/localization/localized_text.h"
#include "game/store/sudoku_store.h"
#include "model/progress/statistics_figures.h"
#include "platform/clock.h"

namespace Brevanto::Sudoku::Legacy {

REGISTER_COMPONENT(DailyStatsContainer);
REGISTER_COMPONENT(RandomStatsContainer);

namespace {

void ShowFigure(const Ref<Label>& label, const FormatArg& figure)
{
    SetLocalizedTextLiteral(label, figure.Text(), FontKeyEnum::NORMAL);
}

} // namespace

void BaseStatsContainer::Describe(Fields& fields)
{
    fields("_GamesStartedValue", GamesStartedValue_)("_GamesWonValue", GamesWonValue_);
    fields("_WinRateValue", WinRateValue_)("_WinRateWeekValue", WinRateWeekValue_);
    fields("_BestTimeValue", BestTimeValue_)("_AverageTimeValue", AverageTimeValue_);
    fields("_CurrentStreakValue", CurrentStreakValue_)("_BestStreakValue", BestStreakValue_);
    fields("_WinsNoMistakesValue", WinsNoMistakesValue_);
}

void BaseStatsContainer::OnEnabled()
{
    // The exchange stores the new stamp and returns the old one. With 5 stored and 7 in the record
    // it refreshes; the next time 7 meets 7 and nothing happens. The initial -1 forces the first
    // refresh for any other stamp.
    if (std::exchange(LocalTimeStamp_, DBTimeStamp()) != DBTimeStamp())
        RefreshStats();
}

void BaseStatsContainer::RefreshStats()
{
    using namespace StatisticsFigures;
    const Sudoku::Statistics& statistics = Statistics();
    const Reports reports = statistics.ReportList;

    GamesStartedValue_->SetText(std::to_string(reports.size()));
    // Without an overall rate, none of these four labels is touched.
    if (const std::optional<int> rate = WinRate(reports)) {
        ShowFigure(GamesWonValue_, GamesWon(reports));
        ShowFigure(WinRateValue_, RateText(*rate));
        ShowFigure(BestTimeValue_, TimeText(BestTime(reports, 0)));
        ShowFigure(AverageTimeValue_, TimeText(AverageTime(reports)));
    }
    // Tested separately, so the week may lack a rate while the overall one is shown.
    if (const std::optional<int> rate = WeekWinRate(reports, Platform::Clock::Current().Now()))
        ShowFigure(WinRateWeekValue_, RateText(*rate));
    ShowFigure(CurrentStreakValue_, statistics.Streak);
    ShowFigure(BestStreakValue_, statistics.HighestStreak);
    ShowFigure(WinsNoMistakesValue_, statistics.GamesWonNoErrors);
}

const Statistics& DailyStatsContainer::Statistics() const
{
    return SudokuStore::Instance()->DailyPuzzleManager().Statistics();
}

Ticks DailyStatsContainer::DBTimeStamp() const
{
    return SudokuStore::Instance()->DailyPuzzleManager().DBTimeStamp();
}

void DailyStatsContainer::RefreshStats()
{
    // OnEnabled reaches this override through the virtual call, so the cup count falls under the
    // same stamp test.
    BaseStatsContainer::RefreshStats();
    ShowFigure(CupsLabel_, SudokuStore::Instance()->DailyPuzzleManager().Cups().size());
}

const Statistics& RandomStatsContainer::Statistics() const
{
    // Static because a reference is returned, and a plain local would be gone before the caller
    // read it.
    static const Sudoku::Statistics none;
    const Sudoku::Statistics* found = SudokuStore::Instance()->RandomPuzzleManager().Statistics().Find(Difficulty_);
    return found ? *found : none;
}

Ticks RandomStatsContainer::DBTimeStamp() const
{
    return SudokuStore::Instance()->RandomPuzzleManager().DBTimeStamp();
}

} // namespace Brevanto::Sudoku::Legacy
