/*
 * Shows a long list through a few row objects. Arrange gives the content the length of the whole
 * list, and ShowRows, run after layout and after scrolling, works out which items are in view,
 * frees the rows that left and has ShowRow claim one for each item. The callback runs only when a
 * row takes on an item, so NotifyChanged frees every row to force it.
 */
#include "engine/ui/recycling_list.h"

#include "engine/ui/layout_child.h"

inline namespace Engine {

REGISTER_COMPONENT(RecyclingList);

namespace {

/// A glide at this rate over its length in seconds has all but arrived when the time is up.
constexpr float ArrivalRate = 7;

} // namespace

void RecyclingList::Describe(Fields& fields)
{
    ScrollView::Describe(fields);
    fields("RowTemplate", RowTemplate_)("RowHeight", RowHeight_)("Spacing", Spacing_);
    // ShowRows divides by the pitch.
    if (Pitch() <= 0)
        fields.Fail("RowHeight must be above 0");
}

void RecyclingList::SetItems(int count, std::function<void(SceneObject&, int)> bind)
{
    Count_ = std::max(count, 0);
    Bind_ = std::move(bind);
    NotifyChanged();
}

void RecyclingList::NotifyChanged()
{
    for (Row& row : Rows_)
        row.Index = -1;
    Arrange();
}

void RecyclingList::ScrollTo(int index, float seconds)
{
    SettleLayouts();
    // Item 10 with pitch and height 60 in a view of 300 gives 600 - 120 = 480, so its middle, 630,
    // is the view's. Near the ends the scroll view clamps this.
    const Vec2 offset{0, static_cast<float>(index) * Pitch() + (RowHeight_ - Viewport().Place().Size().y) / 2};
    if (seconds > 0)
        GlideTo(offset, ArrivalRate / seconds);
    else
        JumpTo(offset);
}

void RecyclingList::Arrange()
{
    if (!Content())
        return;
    Content()->Place().ImposeSize({Viewport().Place().Size().x, Span(Count_, RowHeight_, Spacing_)});
    ScrollView::Arrange();
    // The base class reports only a changed offset, but a new count or view size needs other rows
    // too.
    ShowRows();
}

void RecyclingList::OnScrolled()
{
    ShowRows();
}

void RecyclingList::ShowRows()
{
    const float top = Offset().y;
    const int first = std::max(static_cast<int>(top / Pitch()), 0);
    // With top 130, pitch 60 and a view of 300, first is 2 and end is 8, which shows items 2 to 7.
    const int end = std::min(static_cast<int>(std::ceil((top + Viewport().Place().Size().y) / Pitch())), Count_);

    // Rows whose object is gone must go first, since the code below dereferences it.
    std::erase_if(Rows_, [](const Row& row) { return !row.Object; });
    for (Row& row : Rows_) {
        if (row.Index < first || row.Index >= end)
            row.Index = -1;
    }
    for (int index = first; index < end; ++index)
        ShowRow(index);
    for (const Row& row : Rows_)
        row.Object->SetActive(row.Index >= 0);
}

void RecyclingList::ShowRow(int index)
{
    auto row = std::ranges::find(Rows_, index, &Row::Index);
    const bool isBound = row != Rows_.end();
    if (!isBound)
        row = std::ranges::find(Rows_, -1, &Row::Index);
    // Inserting may move the storage, so the iterator is taken anew.
    if (row == Rows_.end())
        row = Rows_.insert(row, {RowTemplate_.Instantiate(Content())});
    row->Index = index;

    SceneObject& object = *row->Object;
    const Rect content = Content()->Place().LocalRect();
    const float bottom = content.Max().y - static_cast<float>(index) * Pitch() - RowHeight_;
    LayoutChild(object).PlaceAt({content.x, bottom, content.width, RowHeight_});
    object.SetActive(true);
    if (!isBound && Bind_)
        Bind_(object, index);
}

} // namespace Engine
