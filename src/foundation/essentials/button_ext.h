// The one way in which screen buttons take clicks: behind a guard that all of them share, so that a double tap or two
// fingers cannot start two things at once.

#pragma once

#include "engine/ui/button.h"

#include <functional>

namespace Quorrel {

/// For a component beside a button that gives it its sounds.
class ButtonSounds {
public:
    /// Hooks the sounds to the button's events.
    virtual void AddPlayEvents() = 0;

protected:
    ~ButtonSounds() = default;
};

namespace ButtonExt {

/// After an accepted press, presses on every guarded button are dropped for this many seconds.
inline constexpr float GuardTime = 0.2f;

/// The listener lasts as long as the button, so it may capture the screen that holds the button. `clearFirst` removes
/// every listener that code has added. The button's sounds are hooked too, outside the guard.
void AddOnClickListener(const Ref<Button>& button, std::function<void()> callback, bool clearFirst = false);

} // namespace ButtonExt

} // namespace Quorrel
