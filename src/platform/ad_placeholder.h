// What stands in for a full-screen ad where there is no ad network.

#pragma once

#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"

#include <functional>

namespace Platform {

/// Counts down `Seconds` of real time, and can be closed sooner. Either way it then destroys its object.
class AdPlaceholder final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `onEnded` is told whether the count ran to its end.
    void Play(std::function<void(bool watched)> onEnded);

private:
    Routine CountDown();
    void End(bool watched);

    int Seconds_ = 5;
    Ref<Label> Countdown_;
    Ref<Image> Progress_;
    Ref<Button> CloseButton_;
    std::function<void(bool)> OnEnded_;
};

} // namespace Platform
