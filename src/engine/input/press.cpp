/*
 * Follows one press and decides whether it becomes a click or a drag. The landing fixes which
 * object would be clicked and which would be dragged, and these may differ, as with a button
 * inside a scrolling list. Moves update the hovered object and may start the drag; release and
 * cancel share one ending, so each object gets its closing events.
 */
#include "engine/input/press.h"

#include "engine/core/log.h"
#include "engine/input/hit_test.h"
#include "engine/render/display.h"

inline namespace Engine {

namespace {

/// How far a press may stray and still be a tap, as a share of the display's usable width.
constexpr float DragThreshold = 10.0f / 540;

template <typename Handler>
void Send(const Ref<SceneObject>& object, void (Handler::*step)(const PointerEvent&), const PointerEvent& event)
{
    // The object and the component count are checked again at each step, because a handler may
    // destroy the object or change its components.
    for (size_t index = 0; object && index < object->Components().size(); ++index) {
        if (Handler* handler = AsRunning<Handler>(*object->Components()[index]))
            RunGuarded([&] { (handler->*step)(event); });
    }
}

} // namespace

Press::Press(Vec2 position) : Event_{position, {}, position}
{
    SceneObject* target = HitTest().TopAt(position);
    Pressed_ = NearestWith<PointerHandler>(target);
    Draggable_ = NearestWith<DragHandler>(target);
    // Entering comes before the press itself, so handlers see enter, then down, then grabbed.
    Hover(Pressed_.Get());
    Send(Pressed_, &PointerHandler::OnPointerDown, Event_);
    Send(Draggable_, &DragHandler::OnGrabbed, Event_);
}

void Press::MoveTo(Vec2 position)
{
    if (position == Event_.Position)
        return;
    Event_.Delta = position - Event_.Position;
    Event_.Position = position;
    Hover(HitTest().ReceiverAt(position));

    const Vec2 travelled = position - Event_.PressPosition;
    // On a usable width of 1080 pixels the threshold is 20, and a press that strays exactly 20 is
    // still a tap. Once begun, a drag lasts until the press ends, even if the pointer returns.
    if (!Dragging_ && Draggable_ && travelled.Length() > DragThreshold * Display::Current().SafeArea().width) {
        Dragging_ = true;
        // When something else is dragged, the pressed object gets its up event now and can no
        // longer be clicked. When both are the same object, its up event waits for the release.
        if (Pressed_ != Draggable_)
            LetGo();
        // The beginning carries the whole way from the press, and OnDrag follows at once with the
        // last step: after moves of 15 and 10 pixels in one direction they report 25 and 10.
        Send(Draggable_, &DragHandler::OnDragBegan, {position, travelled, Event_.PressPosition});
    }
    if (Dragging_)
        Send(Draggable_, &DragHandler::OnDrag, Event_);
}

void Press::Release()
{
    // Decided before LetGo, which empties Pressed_ and whose handlers may change the tree.
    const bool clicks = !Dragging_ && Pressed_ && HitTest().ReceiverAt(Event_.Position) == Pressed_.Get();
    const Ref<SceneObject> pressed = Pressed_;
    LetGo();
    if (clicks)
        Send(pressed, &PointerHandler::OnPointerClick, Event_);
    // The pressed object is already let go, so this ends a drag and the hover without a second up
    // event.
    Cancel();
}

void Press::Cancel()
{
    LetGo();
    if (std::exchange(Dragging_, false))
        Send(Draggable_, &DragHandler::OnDragEnded, Event_);
    Hover(nullptr);
}

void Press::Hover(SceneObject* target)
{
    if (target == Hovered_.Get())
        return;
    // Hovered_ changes before either event is sent, and Event_ already holds the new position.
    Send(std::exchange(Hovered_, target), &PointerHandler::OnPointerExit, Event_);
    Send(Hovered_, &PointerHandler::OnPointerEnter, Event_);
}

void Press::LetGo()
{
    Send(std::exchange(Pressed_, nullptr), &PointerHandler::OnPointerUp, Event_);
}

void TurnWheel(Vec2 position, Vec2 notches)
{
    // Each running drag handler of an object is asked before its parent's, and the first that
    // answers true stops the climb.
    for (SceneObject* object = HitTest().TopAt(position); object; object = object->Parent()) {
        for (Component* component : object->GetAll<Component>()) {
            DragHandler* handler = AsRunning<DragHandler>(*component);
            if (handler && handler->OnWheel({position, notches, position}))
                return;
        }
    }
}

} // namespace Engine
