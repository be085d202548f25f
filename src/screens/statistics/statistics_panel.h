// One page of the statistics: the figures of the daily challenge, or of one difficulty.

#pragma once

#include "model/progress/statistics.h"
#include "screens/widgets/ui_header.h"

#include <optional>
#include <string>

namespace Brevanto::Sudoku::UI {

/// A figure is authored as two labels, such as `_GamesWonLabel` and `_GamesWonCount`. Any label may be missing.
class StatisticsPanel final : public Component {
public:
    void Describe(Fields& fields) override;

    /// With `daily`, the difficulty plays no part.
    void UpdatePanel(GameDifficulty difficulty, bool daily);

private:
    struct Figure {
        Ref<Label> Caption;
        Ref<Label> Count;

        /// With no value it shows that there is nothing to tell.
        void Show(LocalizationKeyEnum caption, const std::optional<std::string>& value) const;
        void Show(LocalizationKeyEnum caption, int64_t count) const { Show(caption, std::to_string(count)); }
    };

    void ShowFigures(const Statistics& statistics) const;

    Ref<UIHeader> Header_;
    LocalizationKeyEnum TitleKey_ = LocalizationKeyEnum::None;
    LocalizationKeyEnum SubtitleKey_ = LocalizationKeyEnum::None;
    Ref<Label> GamesSection_;
    Ref<Label> TimeSection_;
    Ref<Label> SequenceSection_;
    Figure TrophiesEarned_;
    Figure GamesStarted_;
    Figure GamesWon_;
    Figure WinRate_;
    Figure WinRateWeek_;
    Figure BestTime_;
    Figure AverageTime_;
    Figure WinningStreak_;
    Figure BestWinningStreak_;
    Figure VictoriesWithoutErrors_;
};

} // namespace Brevanto::Sudoku::UI
