// The calendar of the daily challenge: a month of days to choose from, under that month's trophy.

#pragma once

#include "engine/assets/template.h"
#include "foundation/screens/ui_screen.h"
#include "model/progress/month_grid.h"
#include "screens/daily/calendar_cell_aggregate.h"
#include "screens/daily/calendar_trophy.h"
#include "screens/widgets/text_button.h"
#include "screens/widgets/ui_header.h"

#include <array>
#include <vector>

namespace Brevanto::Sudoku::UI {

class UIDailyScreen final : public UIScreen {
public:
    /// The slots of one week, Sunday first.
    using Line = std::vector<Ref<SceneObject>>;

    /// Seconds from one month to the next.
    float BannerSwipeSpeed = 0.5f;
    Ref<UIHeader> Header;
    Ref<Button> LeftButton;
    Ref<Button> RightButton;
    /// Its float "Position" is the month shown, and two triggers turn the year. It may be missing.
    Ref<Engine::Animator> BannerAnimator;
    /// January first.
    std::vector<Ref<CalendarTrophy>> Trophies;
    Ref<Label> BannerYearText;
    /// The captions of the weekdays, Sunday first.
    std::vector<Ref<Label>> HeaderCells;
    /// Authored as `CalendarLineA` to `CalendarLineF`.
    std::array<Line, MonthGrid::Slots / MonthGrid::DaysInWeek> CalendarLines;
    /// Clip 0 shows the button and clip 1 hides it.
    Ref<Quorrel::AnimationHelper> PlayButtonContainer;
    Ref<TextButton> PlayButton;
    Ref<Label> PlayButtonDateText;
    Template CalendarCellAvailableNoFill;
    Template CalendarCellAvailableFill;
    Template CalendarCellCompleted;
    Template CalendarCellDisabled;

    void Describe(Fields& fields) override;

    void OnPush(const Data& data) override;
    void OnPop() override { PopFinished(); }
    void Refresh(const IFluxEvent* fluxEvent) override;

private:
    void OnSetup() override;

    void SetupStrings();
    void SetupPlayButtonStrings(Ticks date);

    void OnPlayButton();
    void OnCalendarCellClicked(int day);
    void OnLeftButton() { StepMonth(-1); }
    void OnRightButton() { StepMonth(1); }
    void StepMonth(int months);
    void MoveBanner(Ticks left);
    void SetBannerPosition(float month);
    void SetCurrentDay(Ticks date) { Selected_ = date.Date(); }

    void DrawCalendar();
    /// `currentDay` is the day of the month that gets the current face.
    void DrawCalendarLine(const Line& line, int firstSlot, int currentDay);
    void DrawDay(SceneObject& slot, Ticks date, bool current);
    const Template& CellTemplate(Ticks date, float progress) const;
    void ShowPlayButton(bool shown);
    void UpdateCellStates(int currentDay);

    MonthGrid ShownMonth() const { return MonthGrid(Selected_); }
    bool IsFuture(Ticks date) const { return date > Today_; }

    std::vector<Ref<CalendarCellAggregate>> Cells_;
    /// As of the push.
    Ticks Today_;
    /// The day that the button plays. Its month is the one shown.
    Ticks Selected_;
};

} // namespace Brevanto::Sudoku::UI
