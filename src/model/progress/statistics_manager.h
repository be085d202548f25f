// Keeps the app's lifetime counters, and the same counters for this run alone.
//
// The lifetime record is saved at every count as well as at the manager's moments, so that a run that is killed loses
// no session and no game.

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

    // These save the lifetime record.
    static void LogSession();
    static void LogAD();
    static void LogGameOver(bool isDaily, bool victory);

private:
    bool IsLoaded() const { return !StatsData_.FilePath.empty(); }

    Sudoku::StatsData StatsData_;
    Sudoku::StatsData SessionData_;
};

} // namespace Brevanto::Sudoku
