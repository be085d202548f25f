// Keeps the app's lifetime counters, and the same counters for this run alone.

#pragma once

#include "foundation/essentials/manager.h"
#include "model/progress/stats_data.h"

namespace Brevanto::Sudoku {

class StatisticsManager final : public Manager<StatisticsManager> {
public:
    void Initialize() override;
    void SaveData() override;
    void DeleteData() override;

    static Sudoku::StatsData& StatsData() { return Instance().StatsData_; }
    /// Never saved.
    static Sudoku::StatsData& SessionData() { return Instance().SessionData_; }

    static void LogSession();
    static void LogAD();
    static void LogGameOver(bool isDaily, bool victory);

private:
    bool IsLoaded() const { return !StatsData_.FilePath.empty(); }

    Sudoku::StatsData StatsData_;
    Sudoku::StatsData SessionData_;
};

} // namespace Brevanto::Sudoku
