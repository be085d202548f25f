/*
 * Fills one statistics page from the store's records. UpdatePanel writes the headings, picks the
 * daily record or that of one difficulty, and hands it to ShowFigures. There the totals, rates and
 * times are worked out from the list of reports, while the streaks and the wins without mistakes
 * come from stored counters. Figure::Show writes each caption with its value, or a not-applicable
 * text where there is none.
 */
#include "screens/statistics/statistics_panel.h"

#include "game/store/sudoku_store.h"
#include "model/progress/statistics_figures.h"
#include "platform/clock.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(StatisticsPanel);

void StatisticsPanel::Describe(Fields& fields)
{
    // The joined names are what the authored fields go by, so a changed prefix unbinds both labels
    // of a figure.
    const auto figure = [&fields](const std::string& name, Figure& labels) {
        fields(name + "Label", labels.Caption)(name + "Count", labels.Count);
    };
    fields("_Header", Header_)("_TitleKey", TitleKey_)("_SubtitleKey", SubtitleKey_);
    fields("_GamesSection", GamesSection_)("_TimeSection", TimeSection_)("_SequenceSection", SequenceSection_);
    figure("_TrophiesEarned", TrophiesEarned_);
    figure("_GamesStarted", GamesStarted_);
    figure("_GamesWon", GamesWon_);
    figure("_WinRate", WinRate_);
    figure("_WinRateWeek", WinRateWeek_);
    figure("_BestTime", BestTime_);
    figure("_AverageTime", AverageTime_);
    figure("_WinningStreak", WinningStreak_);
    figure("_BestWinningStreak", BestWinningStreak_);
    figure("_VictoriesWithoutErrors", VictoriesWithoutErrors_);
}

void StatisticsPanel::UpdatePanel(GameDifficulty difficulty, bool daily)
{
    using enum LocalizationKeyEnum;
    Header_->SetupTitle(TitleKey_, FontKeyEnum::LIGHT_SHADOW);
    Header_->SetupSubtitle(SubtitleKey_, FontKeyEnum::ROBOTO);
    SetLocalizedText(GamesSection_, GAMES_LABEL, FontKeyEnum::BOLD_SHADOW);
    SetLocalizedText(TimeSection_, TIME_LABEL, FontKeyEnum::BOLD_SHADOW);
    SetLocalizedText(SequenceSection_, SEQUENCE_LABEL, FontKeyEnum::BOLD_SHADOW);

    SudokuStore& store = *SudokuStore::Instance();
    const DailyPuzzleManager& dailies = store.DailyPuzzleManager();
    const Statistics& statistics =
        daily ? dailies.Statistics() : store.RandomPuzzleManager().Statistics().At(difficulty);
    // Without a game on record there is nothing to count, whatever the counters hold.
    const bool played = !statistics.ReportList.empty();
    // On a difficulty's page the trophy labels are left as they were authored.
    if (daily)
        TrophiesEarned_.Show(TROPHIES_WON, played ? std::ssize(dailies.Cups()) : 0);
    if (played)
        ShowFigures(statistics);
    else
        ShowFigures({});
}

void StatisticsPanel::ShowFigures(const Statistics& statistics) const
{
    using enum LocalizationKeyEnum;
    using namespace StatisticsFigures;
    const Reports reports = statistics.ReportList;
    // A missing percentage stays missing, so the label tells it apart from a real rate of 0.
    const auto rate = [](std::optional<int> percent) {
        return percent ? std::optional(RateText(*percent)) : std::nullopt;
    };
    // The seconds are plain numbers that cannot say "none", so the empty list decides. They are
    // worked out before this check, so BestTime and AverageTime must accept an empty list.
    const auto time = [&](int seconds) { return reports.empty() ? std::nullopt : std::optional(TimeText(seconds)); };

    GamesStarted_.Show(GAMES_STARTED, std::ssize(reports));
    GamesWon_.Show(GAMES_WON, GamesWon(reports));
    WinRate_.Show(WINNING_RATE, rate(WinRate(reports)));
    // The present time goes in, so this figure depends on when the page is filled.
    WinRateWeek_.Show(WINNING_RATE_WEEK, rate(WeekWinRate(reports, Platform::Clock::Current().Now())));
    BestTime_.Show(BEST_TIME, time(BestTime(reports)));
    AverageTime_.Show(AVERAGE_TIME, time(AverageTime(reports)));
    WinningStreak_.Show(CURRENT_STREAK, statistics.Streak);
    BestWinningStreak_.Show(BEST_STREAK, statistics.HighestStreak);
    VictoriesWithoutErrors_.Show(VICTORIES_NO_MISTAKES, statistics.GamesWonNoErrors);
}

void StatisticsPanel::Figure::Show(LocalizationKeyEnum caption, const std::optional<std::string>& value) const
{
    SetLocalizedText(Caption, caption, FontKeyEnum::ROBOTO);
    // A value is written as it stands, while the not-applicable text is looked up by its key.
    if (value)
        SetLocalizedTextLiteral(Count, *value, FontKeyEnum::ROBOTO);
    else
        SetLocalizedText(Count, LocalizationKeyEnum::NOT_APPLICABLE, FontKeyEnum::ROBOTO);
}

} // namespace Brevanto::Sudoku::UI
