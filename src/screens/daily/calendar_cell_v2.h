// One face of a day in the calendar.

#pragma once

#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "foundation/essentials/animation_helper.h"
#include "foundation/essentials/button_extension.h"

#include <functional>

namespace Brevanto::Sudoku::UI {

/// What a day and each of its faces share: a button that plays a clip when it is pressed. Either may be missing.
class CalendarButton : public Component {
public:
    Ref<Quorrel::ButtonExtension> Button;
    Ref<Quorrel::AnimationHelper> ButtonPressAnimation;

    void Describe(Fields& fields) override { fields("Button", Button)("ButtonPressAnimation", ButtonPressAnimation); }

protected:
    /// `callback` is empty for a day that cannot be chosen.
    void Listen(const std::function<void()>& callback);
};

class CalendarCellV2 final : public CalendarButton {
public:
    /// Each may be missing.
    Ref<Label> Day;
    Ref<Image> ProgressionFill;

    void Describe(Fields& fields) override;

    /// A day or a progress of 0 leaves that part as it was authored.
    void Initialize(const std::function<void()>& callback, int day, float fillProgress);
};

} // namespace Brevanto::Sudoku::UI
