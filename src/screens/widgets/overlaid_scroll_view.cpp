/*
 * Decides once, as a drag begins, whether it belongs to this view or to the handlers above it.
 * `RouteToParent_` then carries that choice through the moves to the end of the drag, so one drag
 * is never split between the two.
 */
#include "screens/widgets/overlaid_scroll_view.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(OverlaidScrollView);

void OverlaidScrollView::OnGrabbed(const PointerEvent& event)
{
    // No direction is known yet, so both the ancestors and this view are told.
    DoForParents(&DragHandler::OnGrabbed, event);
    ScrollView::OnGrabbed(event);
}

void OverlaidScrollView::OnDragBegan(const PointerEvent& event)
{
    const float across = std::abs(event.Delta.x);
    const float along = std::abs(event.Delta.y);
    // A first move of (5, 2) counts as horizontal, so a view that scrolls only vertically passes
    // it up. A move with equal parts stays here.
    RouteToParent_ = across != along && !Scrolls(across > along ? Axis::Horizontal : Axis::Vertical);
    if (RouteToParent_)
        DoForParents(&DragHandler::OnDragBegan, event);
    else
        ScrollView::OnDragBegan(event);
}

void OverlaidScrollView::OnDrag(const PointerEvent& event)
{
    if (RouteToParent_)
        DoForParents(&DragHandler::OnDrag, event);
    else
        ScrollView::OnDrag(event);
}

void OverlaidScrollView::OnDragEnded(const PointerEvent& event)
{
    if (std::exchange(RouteToParent_, false))
        DoForParents(&DragHandler::OnDragEnded, event);
    else
        ScrollView::OnDragEnded(event);
}

void OverlaidScrollView::DoForParents(void (DragHandler::*step)(const PointerEvent&), const PointerEvent& event) const
{
    // The walk starts at the parent, since calling this view's own handler would lead straight
    // back here.
    for (const SceneObject* ancestor = Object().Parent(); ancestor; ancestor = ancestor->Parent()) {
        for (DragHandler* handler : ancestor->GetAll<DragHandler>())
            (handler->*step)(event);
    }
}

} // namespace Brevanto::Sudoku::UI
