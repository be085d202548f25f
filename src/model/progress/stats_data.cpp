/*
 * Counts sessions, advertisements and game results in a record that can be reset, saved and
 * checked after loading. Those three operations walk one table of counters, while the `Log`
 * methods raise the members directly.
 */
#include "model/progress/stats_data.h"

#include "model/saturating.h"

namespace Brevanto::Sudoku {
namespace {

// Pairs each saved key with its member. A counter left out of this table would not be reset, saved
// or checked, and a changed key would no longer find its stored value.
constexpr std::pair<std::string_view, int32_t StatsData::*> Counters[] = {
    {"_TotalSessions", &StatsData::TotalSessions},     {"_TotalADs", &StatsData::TotalADs},
    {"_TotalGames", &StatsData::TotalGames},           {"_TotalWinsRandom", &StatsData::TotalWinsRandom},
    {"_TotalWinsDaily", &StatsData::TotalWinsDaily},   {"_TotalLosesRandom", &StatsData::TotalLosesRandom},
    {"_TotalLosesDaily", &StatsData::TotalLosesDaily},
};

} // namespace

int32_t StatsData::TotalWins() const
{
    return SaturatingAdd(TotalWinsRandom, TotalWinsDaily);
}

void StatsData::Reset()
{
    for (const auto& [name, counter] : Counters)
        this->*counter = 0;
}

void StatsData::LogSession()
{
    Increment(TotalSessions);
}

void StatsData::LogAD()
{
    Increment(TotalADs);
}

void StatsData::LogGameOver(bool isDaily, bool victory)
{
    // Each call raises the total and exactly one of the four result counters.
    Increment(TotalGames);
    if (victory)
        Increment(isDaily ? TotalWinsDaily : TotalWinsRandom);
    else
        Increment(isDaily ? TotalLosesDaily : TotalLosesRandom);
}

void StatsData::Describe(Fields& fields)
{
    for (const auto& [name, counter] : Counters)
        fields(name, this->*counter);
}

void StatsData::AfterRead()
{
    for (const auto& [name, counter] : Counters)
        this->*counter = PlausibleCount(this->*counter);
}

} // namespace Brevanto::Sudoku
