// A vertical list that keeps only as many rows as can be seen, and reuses them as it scrolls.

#pragma once

#include "engine/assets/template.h"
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

    void Arrange() override;

private:
    struct Row {
        Ref<SceneObject> Object;
        /// -1 for a spare row.
        int Index = -1;
    };

    void OnScrolled() override;

    void ShowRows();
    void ShowRow(int index);
    float Pitch() const { return RowHeight_ + Spacing_; }

    Template RowTemplate_;
    float RowHeight_ = 60;
    float Spacing_ = 0;

    int Count_ = 0;
    std::function<void(SceneObject&, int)> Bind_;
    std::vector<Row> Rows_;
};

} // namespace Engine
