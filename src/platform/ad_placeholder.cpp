// The placeholder's countdown.

#include "platform/ad_placeholder.h"

#include <string>
#include <utility>

namespace Platform {

REGISTER_COMPONENT(AdPlaceholder);

void AdPlaceholder::Describe(Fields& fields)
{
    fields("Seconds", Seconds_)("Countdown", Countdown_)("Progress", Progress_)("CloseButton", CloseButton_);
}

void AdPlaceholder::Play(std::function<void(bool)> onEnded)
{
    // Stored before the button is connected and the countdown started, as either of them may end
    // the showing.
    OnEnded_ = std::move(onEnded);
    CloseButton_->OnClick.Connect(*this, [this] { End(false); });
    StartRoutine(CountDown());
}

Routine AdPlaceholder::CountDown()
{
    for (int left = Seconds_; left > 0; --left) {
        Countdown_->SetText(std::to_string(left));
        // With 5 seconds the bar steps from 1 down to 0.2; it is not set to 0.
        Progress_->SetFillAmount(static_cast<float>(left) / static_cast<float>(Seconds_));
        co_await RealSeconds{1};
    }
    End(true);
}

void AdPlaceholder::End(bool watched)
{
    Object().Destroy();
    // The member is emptied before the call, so a second `End` reports nothing.
    if (const auto onEnded = std::exchange(OnEnded_, nullptr))
        onEnded(watched);
}

} // namespace Platform
