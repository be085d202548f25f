// A horizontal scroller that always comes to rest on a page.

#pragma once

#include "engine/ui/scroll_view.h"

inline namespace Engine {

/// The content's active children are the pages; it lays them side by side, each as large as the viewport.
/// Authored: `SnapSpeed`, and `Markers` (toggles, one for each page).
class Pager final : public ScrollView {
public:
    void Describe(Fields& fields) override;

    int PageCount() const;
    int CurrentPage() const;
    void GoToPage(int index);

    /// How fast it closes the gap to a page, as a rate per second.
    float SnapSpeed = 10;

    /// With the page that it is settling on.
    Signal<int> OnPageSelected;
};

} // namespace Engine
