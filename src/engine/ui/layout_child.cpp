/*
 * Answers how large one scene object wants to be inside a layout, and puts it where the layout
 * decides. Of wraps the children that take part; a layout asks for WantedWidth, settles the width,
 * hands that to WantedHeight, and ends with PlaceAt. Both wanted sizes pass through Limit. The
 * free functions at the end do the arithmetic of alignment, gaps and mirroring.
 */
#include "engine/ui/layout_child.h"

#include "engine/render/label.h"

inline namespace Engine {

namespace {

/// Wider than any line of text.
constexpr float Unbounded = 1e6f;

template <typename T>
const T* Enabled(const SceneObject& object)
{
    const T* component = object.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

} // namespace

// The own size is read once, here, so a size that PlaceAt imposes later does not change what this
// instance asks for.
LayoutChild::LayoutChild(SceneObject& object)
    : Object_(&object), Item_(Enabled<LayoutItem>(object)), Own_(object.Place().OwnSize())
{
}

std::vector<LayoutChild> LayoutChild::Of(const SceneObject& parent)
{
    std::vector<LayoutChild> children;
    children.reserve(parent.Children().size());
    for (SceneObject* object : parent.Children()) {
        if (!object->IsActiveSelf())
            continue;
        if (const LayoutChild child(*object); !child.IsIgnored())
            children.push_back(child);
    }
    return children;
}

bool LayoutChild::AnchorsStretch(int axis) const
{
    return Object_->Place().AnchorMin()[axis] != Object_->Place().AnchorMax()[axis];
}

float LayoutChild::Limit(int axis, float length) const
{
    if (Item_ && Item_->MaxSize[axis] > 0)
        length = std::min(length, Item_->MaxSize[axis]);
    // The minimum comes last and so beats the maximum: 50 with a maximum of 40 and a minimum of 60
    // gives 60.
    return std::max(length, Item_ ? Item_->MinSize[axis] : 0);
}

float LayoutChild::WantedWidth() const
{
    if (HasOwnSize(0))
        return Limit(0, Own_.x);
    if (Aspect() > 0 && HasOwnSize(1))
        return Limit(0, Own_.y * Aspect());
    if (const auto* layout = Enabled<Layout>(*Object_))
        return Limit(0, layout->ContentWidth());
    // Rounded up, so that an error in the last place never wraps the last word.
    const auto* text = Enabled<TextGraphic>(*Object_);
    return Limit(0, text ? std::ceil(text->PreferredSize(Unbounded).x) : 0);
}

float LayoutChild::WantedHeight(float width) const
{
    // The ratio beats an own height: width 100 at an aspect of 2 gives 50, even where the own
    // height is 80.
    if (Aspect() > 0)
        return Limit(1, width / Aspect());
    if (HasOwnSize(1))
        return Limit(1, Own_.y);
    if (const auto* layout = Enabled<Layout>(*Object_))
        return Limit(1, layout->ContentHeight(width));
    const auto* text = Enabled<TextGraphic>(*Object_);
    return Limit(1, text ? std::ceil(text->PreferredSize(width).y) : 0);
}

void LayoutChild::PlaceAt(const Rect& rect) const
{
    Placement& place = Object_->Place();
    place.ImposeSize(rect.Size());
    place.SetLocalPosition(rect.Min() + rect.Size() * place.Pivot());
}

float LeadingShare(Align align)
{
    return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
}

float Span(int count, float each, float gap)
{
    // Three of 60 with gaps of 5 take 3 * 65 - 5 = 190. An empty run is 0, not minus one gap.
    return count > 0 ? static_cast<float>(count) * (each + gap) - gap : 0;
}

void MirrorAcross(Placement& place)
{
    const Vec2 min = place.AnchorMin();
    const Vec2 max = place.AnchorMax();
    // The edges trade places, so that min stays below max: 0.1 to 0.3 becomes 0.7 to 0.9.
    place.SetAnchors({1 - max.x, min.y}, {1 - min.x, max.y});
    place.SetPivot({1 - place.Pivot().x, place.Pivot().y});
    place.SetPosition({-place.Position().x, place.Position().y});
}

} // namespace Engine
