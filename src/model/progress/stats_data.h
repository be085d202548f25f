// Counters of sessions, advertisements and finished games.

#pragma once

#include "foundation/essentials/persistent_data_helper.h"

namespace Brevanto::Sudoku {

struct StatsData : Quorrel::Essentials::PersistentDataHelper<StatsData> {
    static constexpr const char* FileName = "stats_data";

    int32_t TotalSessions = 0;
    int32_t TotalADs = 0;
    int32_t TotalGames = 0; ///< Won, lost or resigned.
    int32_t TotalWinsRandom = 0;
    int32_t TotalWinsDaily = 0;
    int32_t TotalLosesRandom = 0;
    int32_t TotalLosesDaily = 0;

    int32_t TotalWins() const;
    bool IsFirstSession() const { return TotalSessions == 1; }

    /// A new record already has its starting values.
    void Initialize() {}
    void Reset();

    void LogSession();
    void LogAD();
    void LogGameOver(bool isDaily, bool victory);

    void Describe(Fields& fields);
    void AfterRead();
};

} // namespace Brevanto::Sudoku
