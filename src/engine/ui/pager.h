// A horizontal scroller that always comes to rest on a page.

#pragma once

#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"

inline namespace Engine {

/// The content's active children are the pages; it lays them side by side, each as large as the viewport.
/// Authored: `SnapSpeed`, and `Markers` (toggles, one for each page).
class Pager final : public ScrollView {
public:
    Pager() { SetAxes(true, false); }

    void Describe(Fields& fields) override;

    int PageCount() const;
    int CurrentPage() const { return Page_; }
    void GoToPage(int index);

    /// How fast it closes the gap to a page, as a rate per second.
    float SnapSpeed = 10;

    /// With the page that it is settling on.
    Signal<int> OnPageSelected;

    void OnDragEnded(const PointerEvent& event) override;
    bool OnWheel(const PointerEvent& event) override;
    void Arrange() override;

private:
    void OnStart() override;

    void ShowMarkers() const;
    float PageWidth() const { return Viewport().Place().Size().x; }
    Vec2 PageOffset() const { return {static_cast<float>(Page_) * PageWidth(), 0}; }

    std::vector<Ref<Toggle>> Markers_;
    int Page_ = 0;
};

} // namespace Engine
