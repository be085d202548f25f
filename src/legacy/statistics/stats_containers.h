// The blocks of figures of the older statistics panel.

#pragma once

#include "engine/render/label.h"
#include "model/progress/statistics.h"

namespace Brevanto::Sudoku::Legacy {

/// Refreshes when it is enabled, if its mode's record has changed since it last did.
class BaseStatsContainer : public Component {
public:
    void Describe(Fields& fields) override;

    virtual const Sudoku::Statistics& Statistics() const = 0;
    virtual Ticks DBTimeStamp() const = 0;
    /// A figure that cannot be worked out leaves its label as it is.
    virtual void RefreshStats();

private:
    void OnEnabled() override;

    Ref<Label> GamesStartedValue_;
    Ref<Label> GamesWonValue_;
    Ref<Label> WinRateValue_;
    Ref<Label> WinRateWeekValue_;
    Ref<Label> BestTimeValue_;
    Ref<Label> AverageTimeValue_;
    Ref<Label> CurrentStreakValue_;
    Ref<Label> BestStreakValue_;
    Ref<Label> WinsNoMistakesValue_;
    Ticks LocalTimeStamp_{-1};
};

class DailyStatsContainer final : public BaseStatsContainer {
public:
    void Describe(Fields& fields) override { BaseStatsContainer::Describe(fields("_CupsLabel", CupsLabel_)); }

    const Sudoku::Statistics& Statistics() const override;
    Ticks DBTimeStamp() const override;
    void RefreshStats() override;

private:
    Ref<Label> CupsLabel_;
};

class RandomStatsContainer final : public BaseStatsContainer {
public:
    void Describe(Fields& fields) override { BaseStatsContainer::Describe(fields("_Difficulty", Difficulty_)); }

    const Sudoku::Statistics& Statistics() const override;
    Ticks DBTimeStamp() const override;

private:
    GameDifficulty Difficulty_ = GameDifficulty::Easy;
};

} // namespace Brevanto::Sudoku::Legacy
