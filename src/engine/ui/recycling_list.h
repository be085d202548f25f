// A vertical list that keeps only as many rows as can be seen, and reuses them as it scrolls.

#pragma once

#include "engine/ui/scroll_view.h"

#include <functional>

inline namespace Engine {

/// Authored: `RowTemplate`, `RowHeight`, `Spacing`.
class RecyclingList : public ScrollView {
public:
    void Describe(Fields& fields) override;

    /// `bind` fills a row for an item whenever that item comes into view.
    void SetItems(int count, std::function<void(SceneObject& row, int index)> bind);
    /// Binds the rows in view again.
    void NotifyChanged();
    /// Brings the item to the middle.
    void ScrollTo(int index, float seconds);
};

} // namespace Engine
