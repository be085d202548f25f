// The cells of the older calendar: a day, and the caption of a weekday.

#pragma once

#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"

#include <functional>

namespace Brevanto::Sudoku::Legacy {

struct CalendarColors {
    struct Pair {
        Color Back;
        Color Text;
    };

    Pair Normal;
    Pair Today;
    Pair ActiveGame;

    void Describe(Fields& fields);
};

struct CalendarDay {
    int Day = 0;
    bool IsToday = false;
    /// The day of the daily game in progress.
    bool IsActiveGame = false;
    bool IsLocked = false;
    bool IsPlayed = false;
};

class CalendarCell final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(const CalendarColors& colors) { Colors_ = colors; }
    void SetDay(const CalendarDay& day, std::function<void(int)> callback, std::function<void()> continueCallback);
    void SetNoDay();
    /// Sunday is 0.
    void SetHeader(int dayOfWeek);
    /// Only the first tap counts until the day is set again.
    void OnClick();

private:
    void OnStart() override;
    void ShowInert(std::string text);

    Ref<Image> BackImg_;
    Ref<Image> StateImg_;
    Ref<Label> DayText_;
    Ref<Button> Button_;

    CalendarColors Colors_;
    CalendarDay Day_;
    bool Clicked_ = false;
    std::function<void(int)> Callback_;
    std::function<void()> ContinueCallback_;
};

class CalendarHeaderCell final : public Component {
public:
    void Describe(Fields& fields) override { fields("_BackImg", BackImg_)("_DayText", DayText_); }

    /// Sunday is 0.
    void SetHeader(int dayOfWeek);

private:
    Ref<Image> BackImg_;
    Ref<Label> DayText_;
};

} // namespace Brevanto::Sudoku::Legacy
