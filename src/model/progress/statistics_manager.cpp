/*
 * Sends each event to both the lifetime and the session counters, then saves the lifetime record.
 */
#include "model/progress/statistics_manager.h"

namespace Brevanto::Sudoku {

REGISTER_COMPONENT(StatisticsManager);

void StatisticsManager::Initialize()
{
    // Before `::` the lookup skips the accessor function of the same name and finds the type.
    StatsData_ = StatsData::Load(StatsData::FileName);
    SessionData_.Reset();
}

void StatisticsManager::SaveData()
{
    if (IsLoaded())
        StatsData_.Save(false);
}

void StatisticsManager::DeleteData()
{
    if (IsLoaded())
        StatsData_.Clear();
    // Loading again after the clear gives later counts a fresh record to work on.
    StatsData_ = StatsData::Load(StatsData::FileName);
}

void StatisticsManager::LogSession()
{
    StatsData().LogSession();
    SessionData().LogSession();
    Instance().SaveData();
}

void StatisticsManager::LogAD()
{
    StatsData().LogAD();
    SessionData().LogAD();
    Instance().SaveData();
}

void StatisticsManager::LogGameOver(bool isDaily, bool victory)
{
    StatsData().LogGameOver(isDaily, victory);
    SessionData().LogGameOver(isDaily, victory);
    Instance().SaveData();
}

} // namespace Brevanto::Sudoku
