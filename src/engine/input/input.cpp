/*
 * Turns the host's input calls into closures and runs them in order when the frame loop calls
 * Deliver. Pointer closures drive the single current press, while key and text closures go to the
 * keyboard's owner. Because hit tests run at delivery, they see the tree as earlier events have
 * left it.
 */
#include "engine/input/input.h"

#include "engine/core/log.h"
#include "engine/input/hit_test.h"

inline namespace Engine {

int Input::TouchCount() const
{
    // A held press counts as one touch even when the host reports none, as with a mouse.
    return std::max(TouchCount_, Press_ ? 1 : 0);
}

bool Input::WasPressed(Key key) const
{
    return std::ranges::find(PressedKeys_, key) != PressedKeys_.end();
}

bool Input::WasReleased(Key key) const
{
    return std::ranges::find(ReleasedKeys_, key) != ReleasedKeys_.end();
}

std::vector<SceneObject*> Input::Raycast(Vec2 point) const
{
    return HitTest().TargetsAt(point);
}

void Input::SetKeyboardOwner(Component* owner)
{
    if (owner == KeyboardOwner_.Get())
        return;
    auto* previous = dynamic_cast<KeyboardHandler*>(KeyboardOwner_.Get());
    // The new owner is in place before the old one is told, so a handler that asks who owns the
    // keyboard sees the change.
    KeyboardOwner_ = owner;
    if (previous)
        previous->OnKeyboardLost();
}

KeyboardHandler* Input::Keyboard() const
{
    // An owner that is not running keeps its place but receives no keys or text.
    return KeyboardOwner_ ? AsRunning<KeyboardHandler>(*KeyboardOwner_) : nullptr;
}

void Input::QueuePointerDown(Vec2 position)
{
    Queue_.emplace_back([this, position] {
        // A second press without a release in between ends the first one, with no click.
        CancelPress();
        Position_ = position;
        // This comes before the press is made, so a handler that claims the keyboard in
        // OnPointerDown keeps it. A press on empty space has a null receiver and takes the
        // keyboard away too.
        if (KeyboardOwner_ && HitTest().ReceiverAt(position) != &KeyboardOwner_->Object())
            SetKeyboardOwner(nullptr);
        Press_.emplace(position);
    });
}

void Input::QueuePointerMove(Vec2 position)
{
    Queue_.emplace_back([this, position] {
        Position_ = position;
        if (Press_)
            Press_->MoveTo(position);
    });
}

void Input::QueuePointerUp(Vec2 position)
{
    // The move goes first, so that the release is judged at its own position and a drag receives
    // its last step.
    QueuePointerMove(position);
    Queue_.emplace_back([this] {
        // Press_ is emptied before the handlers run, so they already see the pointer as up.
        if (std::optional<Press> press = std::exchange(Press_, std::nullopt))
            press->Release();
    });
}

void Input::QueuePointerCancel()
{
    Queue_.emplace_back([this] { CancelPress(); });
}

void Input::CancelPress()
{
    if (std::optional<Press> press = std::exchange(Press_, std::nullopt))
        press->Cancel();
}

void Input::QueueWheel(Vec2 position, Vec2 notches)
{
    Queue_.emplace_back([position, notches] { TurnWheel(position, notches); });
}

void Input::QueueKey(Key key)
{
    Queue_.emplace_back([this, key] {
        PressedKeys_.push_back(key);
        if (KeyboardHandler* keyboard = Keyboard())
            keyboard->OnKey(key);
    });
}

void Input::QueueKeyRelease(Key key)
{
    Queue_.emplace_back([this, key] { ReleasedKeys_.push_back(key); });
}

void Input::QueueText(std::string text)
{
    Queue_.emplace_back([this, text = std::move(text)] {
        if (KeyboardHandler* keyboard = Keyboard())
            keyboard->OnText(text);
    });
}

void Input::Deliver()
{
    // Cleared before the events run, so a key stays listed from this delivery until the next.
    PressedKeys_.clear();
    ReleasedKeys_.clear();
    // The queue is swapped out first: what a handler queues meanwhile waits for the next delivery
    // and cannot disturb this loop.
    for (const auto& event : std::exchange(Queue_, {}))
        RunGuarded(event);
}

} // namespace Engine
