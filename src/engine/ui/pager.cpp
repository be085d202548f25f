/*
 * Turns free scrolling into scrolling by whole pages. Arrange sizes the content and lays out the
 * pages, while drags and wheel turns end in GoToPage, the one place that changes Page_. The
 * movement itself is left to ScrollView, which is given the page's offset as its goal.
 */
#include "engine/ui/pager.h"

#include "engine/ui/layout_child.h"

inline namespace Engine {

REGISTER_COMPONENT(Pager);

namespace {

/// In pages a second. A swipe this fast turns the page however short it is.
constexpr float FlickSpeed = 0.4f;

} // namespace

void Pager::Describe(Fields& fields)
{
    ScrollView::Describe(fields);
    fields("SnapSpeed", SnapSpeed)("Markers", Markers_);
}

void Pager::OnStart()
{
    ShowMarkers();
}

int Pager::PageCount() const
{
    return Content() ? static_cast<int>(LayoutChild::Of(*Content()).size()) : 0;
}

void Pager::GoToPage(int index)
{
    // With no pages the upper bound is -1, so the lower bound is applied last and the index ends
    // at 0.
    index = std::max(std::min(index, PageCount() - 1), 0);
    const bool turned = std::exchange(Page_, index) != index;
    // Glides even when the page stays the same, which brings a short, slow drag back to where it
    // began.
    GlideTo(PageOffset(), SnapSpeed);
    if (turned) {
        ShowMarkers();
        OnPageSelected.Raise(Page_);
    }
}

void Pager::ShowMarkers() const
{
    for (size_t index = 0; index < Markers_.size(); ++index) {
        if (Markers_[index])
            Markers_[index]->SetOn(std::cmp_equal(index, Page_));
    }
}

void Pager::OnDragEnded(const PointerEvent& event)
{
    // Asked before the base class clears the flag.
    if (!IsDragging())
        return;
    ScrollView::OnDragEnded(event);
    if (PageWidth() <= 0)
        return;
    const float position = Offset().x / PageWidth();
    const float speed = Velocity().x / PageWidth();
    // At position 1.3, a speed of 0.5 goes on to page 2, -0.5 goes back to 1, and a slow release
    // rounds to 1.
    const float page = speed > FlickSpeed    ? std::ceil(position)
                       : speed < -FlickSpeed ? std::floor(position)
                                             : std::round(position);
    GoToPage(static_cast<int>(page));
}

bool Pager::OnWheel(const PointerEvent& event)
{
    const float notches = event.Delta.x + event.Delta.y;
    // A touchpad sends a stream of small turns; they count again once the page has mostly arrived.
    if (notches != 0 && !IsDragging() && (Offset() - PageOffset()).Length() < PageWidth() / 8)
        GoToPage(Page_ + (notches < 0 ? 1 : -1));
    return true;
}

void Pager::Arrange()
{
    if (!Content())
        return;
    const std::vector<LayoutChild> pages = LayoutChild::Of(*Content());
    const Vec2 view = Viewport().Place().Size();
    Content()->Place().ImposeSize({Span(static_cast<int>(pages.size()), view.x, 0), view.y});

    Vec2 corner = Content()->Place().LocalRect().Min();
    for (const LayoutChild& page : pages) {
        page.PlaceAt({corner.x, corner.y, view.x, view.y});
        corner.x += view.x;
    }

    // The content has its new size by now, which the base class needs for its range.
    ScrollView::Arrange();
    if (Page_ > 0 && Page_ >= PageCount())
        GoToPage(Page_);
    // The page's offset depends on the viewport's width: at page 2, going from 800 to 1000 wide
    // moves it from 1600 to 2000.
    if (IsGliding())
        GlideTo(PageOffset(), SnapSpeed);
    else if (!IsDragging())
        JumpTo(PageOffset());
}

} // namespace Engine
