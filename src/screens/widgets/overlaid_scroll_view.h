// A scroll view inside another scrollable area, such as a list on a page of a pager.

#pragma once

#include "engine/ui/scroll_view.h"

namespace Brevanto::Sudoku::UI {

/// A drag that begins along an axis that it cannot scroll goes to every drag handler above it instead.
class OverlaidScrollView final : public ScrollView {
public:
    void OnGrabbed(const PointerEvent& event) override;
    void OnDragBegan(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnded(const PointerEvent& event) override;

private:
    void DoForParents(void (DragHandler::*step)(const PointerEvent&), const PointerEvent& event) const;

    bool RouteToParent_ = false;
};

} // namespace Brevanto::Sudoku::UI
