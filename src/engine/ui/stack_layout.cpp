// Columns and rows.

#include "engine/ui/layout.h"
#include "engine/ui/layout_child.h"

#include <utility>

inline namespace Engine {

REGISTER_COMPONENT(StackLayout);

namespace {

constexpr float Negligible = 1e-3f;

// An own size holds out against Align::Stretch, but not against stretched anchors.
bool Fills(const LayoutChild& child, int axis, Align align)
{
    return child.AnchorsStretch(axis) || (align == Align::Stretch && !child.HasOwnSize(axis));
}

float WidthInColumn(const LayoutChild& child, float room, Align align)
{
    if (Fills(child, 0, align))
        return child.Limit(0, room);
    const float wanted = child.WantedWidth();
    // Text that wants 300 in a room of 200 gets 200 and wraps. Only an own size may stick out, or
    // a minimum, which is why the limits are applied again.
    return child.HasOwnSize(0) ? wanted : child.Limit(0, std::min(wanted, room));
}

/// Adds `amount`, which may be negative, to the slots' lengths by weight, and answers what none could take. What a slot
/// cannot take for its limits goes to the others.
template <typename Slot, typename Weigh>
float Distribute(std::vector<Slot>& slots, int axis, float amount, Weigh weigh)
{
    // A negative weight counts as none, or it would move its slot the wrong way.
    std::vector<float> weights;
    for (const Slot& slot : slots)
        weights.push_back(std::max(0.0f, weigh(slot)));

    // A round either hands out everything or takes at least one slot out of play, so as many
    // rounds as slots are enough. Sharing 90 between two slots of 100, the first limited to 120:
    // round one gives 20 and 45, round two gives the remaining 25 to the second, which ends at
    // 170.
    for (size_t round = 0; round < slots.size() && std::abs(amount) > Negligible; ++round) {
        float total = 0;
        for (const float weight : weights)
            total += weight;
        // Every slot is at its limit or has no weight; the rest goes back to the caller.
        if (total == 0)
            break;
        // Fixed for the whole round, since the amount changes inside the loop.
        const float unit = amount / total;
        for (size_t index = 0; index < slots.size(); ++index) {
            float& length = slots[index].Size[axis];
            const float asked = length + unit * weights[index];
            const float granted = slots[index].Child.Limit(axis, asked);
            if (granted != asked)
                weights[index] = 0;
            amount -= granted - length;
            length = granted;
        }
    }
    return amount;
}

} // namespace

struct StackLayout::Slot {
    LayoutChild Child;
    Vec2 Size;
};

void StackLayout::Describe(Fields& fields)
{
    Layout::Describe(fields);
    fields("Axis", Axis_)("Spacing", Spacing_)("Align", Align_)("Justify", Justify_)("FollowsReading", FollowsReading_);
    // So that a copy of a mirrored row knows how its floating children stand.
    fields("FloatsMirrored", FloatsMirrored_);
}

bool StackLayout::IsMirrored() const
{
    return FollowsReading_ && Axis_ == Axis::Horizontal && RowsRunRightToLeft();
}

void StackLayout::MirrorFloats(bool mirrored)
{
    // Mirroring is its own inverse, so it must run exactly once for each change of direction.
    if (std::exchange(FloatsMirrored_, mirrored) == mirrored)
        return;
    // Goes through all children, inactive ones too, so that a hidden float already stands right
    // when it is shown.
    for (SceneObject* child : Object().Children()) {
        if (LayoutChild(*child).IsIgnored())
            MirrorAcross(child->Place());
    }
}

float StackLayout::ContentWidth() const
{
    const std::vector<LayoutChild> children = LayoutChild::Of(Object());
    const bool row = Axis_ == Axis::Horizontal;
    // A length of 0 for each child leaves just the gaps: three children with spacing 10 start at
    // 20.
    float width = row ? Span(static_cast<int>(children.size()), 0, Spacing_) : 0;
    for (const LayoutChild& child : children)
        width = row ? width + child.WantedWidth() : std::max(width, child.WantedWidth());
    return width + Padding_.Left + Padding_.Right;
}

float StackLayout::ContentHeight(float width) const
{
    // Heights can depend on wrapping, so the children are measured at the width inside the
    // padding.
    const std::vector<Slot> slots = Measure(width - Padding_.Left - Padding_.Right);
    float height = Axis_ == Axis::Vertical ? Length(slots) : 0;
    for (const Slot& slot : slots)
        height = std::max(height, slot.Size.y);
    return height + Padding_.Top + Padding_.Bottom;
}

/// Every child's final width, and the height that it wants at that width.
std::vector<StackLayout::Slot> StackLayout::Measure(float innerWidth) const
{
    const bool row = Axis_ == Axis::Horizontal;
    std::vector<Slot> slots;
    for (const LayoutChild& child : LayoutChild::Of(Object()))
        slots.push_back({child, {row ? child.WantedWidth() : WidthInColumn(child, innerWidth, Align_), 0}});
    // A row must settle its widths before any height is asked for. A column shares out its height
    // only in PlaceChildren, where the room's height is known.
    if (row)
        Share(slots, innerWidth);
    for (Slot& slot : slots)
        slot.Size.y = slot.Child.WantedHeight(slot.Size.x);
    return slots;
}

void StackLayout::Share(std::vector<Slot>& slots, float length) const
{
    const int axis = Along();
    float spare = length - Length(slots);
    if (spare >= 0) {
        Distribute(slots, axis, spare, [](const Slot& slot) { return slot.Child.Grow(); });
        return;
    }
    // Children with an own size weigh nothing here, so only a Shrink of their own can make them
    // give way.
    const auto contentLength = [axis](const Slot& slot) { return slot.Child.HasOwnSize(axis) ? 0 : slot.Size[axis]; };
    // Room is taken back in steps: first by Shrink, then from growing children in proportion to
    // their content, and last, in rows only, from every child without an own size. Widths of 300
    // and 100 in a room of 300, with no weights set, lose 75 and 25. What a column still lacks
    // sticks out.
    spare = Distribute(slots, axis, spare, [](const Slot& slot) { return slot.Child.Shrink(); });
    spare = Distribute(slots, axis, spare, [&](const Slot& slot) { return slot.Child.Grow() * contentLength(slot); });
    if (Axis_ == Axis::Horizontal)
        Distribute(slots, axis, spare, contentLength);
}

float StackLayout::Length(const std::vector<Slot>& slots) const
{
    float length = Span(static_cast<int>(slots.size()), 0, Spacing_);
    for (const Slot& slot : slots)
        length += slot.Size[Along()];
    return length;
}

void StackLayout::PlaceChildren(const Rect& room)
{
    const int along = Along();
    const int across = 1 - along;
    const bool mirrored = IsMirrored();
    // Done before the children are placed, and only for the ignored ones; the others are mirrored
    // one by one below.
    MirrorFloats(mirrored);
    // Mirroring about the whole rectangle swaps the padding too.
    const Rect whole = Place().LocalRect();
    std::vector<Slot> slots = Measure(room.width);
    if (Axis_ == Axis::Vertical)
        Share(slots, room.height);

    const float spare = room.Size()[along] - Length(slots);
    // With a single child or nothing to spare, Align::Stretch falls through to LeadingShare, which
    // centres.
    const bool spreads = Justify_ == Align::Stretch && slots.size() > 1 && spare > 0;
    // A spare 60 among four children with spacing 10 makes each gap 10 + 20 = 30.
    const float gap = Spacing_ + (spreads ? spare / static_cast<float>(slots.size() - 1) : 0);

    // Measured from the room's top left, rightwards and downwards.
    Vec2 corner;
    // The spare may be negative: at -40, Align::End starts 40 before the room and Align::Center 20
    // before it.
    corner[along] = spreads ? 0 : spare * LeadingShare(Justify_);
    for (auto& [child, size] : slots) {
        // Only rows need this, as Measure has already fitted the widths in a column.
        if (Axis_ == Axis::Horizontal && Fills(child, 1, Align_))
            size.y = child.Limit(1, room.height);
        // A child that fills can still be smaller than the room because of its maximum, and is
        // then centred.
        const Align align = Fills(child, across, Align_) ? Align::Center : Align_;
        corner[across] = (room.Size()[across] - size[across]) * LeadingShare(align);
        const float x = room.x + corner.x;
        // Mirrored in a whole of 0 to 300, a child at 10 with width 50 goes to 240, which leaves
        // 10 on its right. Vertically the rectangle wants its bottom edge, hence the height is
        // taken off too.
        child.PlaceAt(
            {mirrored ? whole.x + whole.Max().x - x - size.x : x, room.Max().y - corner.y - size.y, size.x, size.y});
        corner[along] += size[along] + gap;
    }
}

} // namespace Engine
