// The older panels in which a game is chosen: by its day, or by its difficulty.

#pragma once

#include "legacy/calendar/calendar_manager.h"
#include "legacy/menus/menu_panel.h"

namespace Brevanto::Sudoku::Legacy {

class DailyPuzzleMenu final : public MenuPanel {
public:
    void Describe(Fields& fields) override { MenuPanel::Describe(fields("_Calendar", Calendar_)); }
    void Refresh(const IFluxEvent* event) override;

    void RefreshCalendar();
    /// Asks first when a daily game is in progress.
    void OnDaySelected(Ticks date);

private:
    void OnStart() override;
    Routine StartGame(Ticks date);

    Ref<CalendarManager> Calendar_;
};

class RandomPuzzleMenu final : public MenuPanel {
public:
    void Describe(Fields& fields) override;
    /// "NewGame" takes the name of a difficulty.
    bool OnCall(std::string_view name, std::string_view argument) override;
    void Refresh(const IFluxEvent* event) override;

    void ContinueGame() { Dispatch(ContinueRandomEvent{}); }
    /// Asks first when a random game is in progress.
    void NewGame(GameDifficulty difficulty);

private:
    Routine StartGame(GameDifficulty difficulty);

    Ref<Button> ContinueButton_;
    Ref<Label> ContinueDifficultyLabel_;
};

} // namespace Brevanto::Sudoku::Legacy
