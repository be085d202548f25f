/*
 * Walks the active object tree and lets each enabled `Arranger` place and size things, parents
 * before children, so that a child arranges its own content within the size it was just given.
 * `SettleLayouts` repeats the walk while the stage's layout revision keeps moving, up to a fixed
 * number of passes. Changes that layouts must answer therefore have to go through
 * `MarkLayoutChanged`, or no walk takes place.
 */
#include "engine/ui/layout.h"

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/scene/stage.h"
#include "engine/ui/layout_child.h"

#include <typeinfo>
#include <unordered_map>
#include <utility>

inline namespace Engine {

REGISTER_COMPONENT(LayoutItem);
REGISTER_COMPONENT(AspectFitter);
REGISTER_COMPONENT(ReadingMirror);

namespace {

/// A component may answer a new size by changing another, so settling repeats until nothing moves. Two that keep
/// undoing each other get this many turns in a frame.
constexpr int MostPasses = 4;

struct SettledLayouts {
    uint64_t Revision = 0;
};

struct ReadingOrder {
    bool RightToLeft = false;
};

/// Few components arrange anything, and a cast that fails costs more than asking once for each type.
bool MayArrange(const Component& component)
{
    thread_local std::unordered_map<const std::type_info*, bool> known;
    const auto [entry, isNew] = known.try_emplace(&typeid(component));
    if (isNew)
        entry->second = dynamic_cast<const Arranger*>(&component) != nullptr;
    return entry->second;
}

// By index, because arranging may add components and children.
void ArrangeTree(SceneObject& object)
{
    for (size_t index = 0; index < object.Components().size(); ++index) {
        Component& component = *object.Components()[index];
        if (!MayArrange(component))
            continue;
        if (auto* arranger = dynamic_cast<Arranger*>(&component); arranger && component.IsEnabled())
            RunGuarded([arranger] { arranger->Arrange(); });
    }
    for (size_t index = 0; index < object.Children().size(); ++index) {
        if (SceneObject& child = *object.Children()[index]; child.IsActiveSelf())
            ArrangeTree(child);
    }
}

// Keeps a size from having two masters: a layout or fitter leaves its own size alone when an
// enabled layout on the parent sets it. A child that is ignored there still sizes itself.
bool IsSizedByParent(SceneObject& object)
{
    const Layout* layout = object.Parent() ? object.Parent()->Get<Layout>() : nullptr;
    return layout && layout->IsEnabled() && !LayoutChild(object).IsIgnored();
}

} // namespace

void LayoutItem::Describe(Fields& fields)
{
    fields("Grow", Grow)("Shrink", Shrink)("MinSize", MinSize)("MaxSize", MaxSize)("Aspect", Aspect)("Ignore", Ignore);
}

void Layout::Describe(Fields& fields)
{
    fields("Padding", Padding_)("FitWidth", FitWidth_)("FitHeight", FitHeight_);
}

void Layout::Arrange()
{
    // Fitting comes first, because the rectangle read below must already have the new size.
    if ((FitWidth_ || FitHeight_) && !IsSizedByParent(Object()))
        FitToContent();
    const Rect rect = Place().LocalRect();
    PlaceChildren(Rect::Between(rect.Min() + Vec2{Padding_.Left, Padding_.Bottom},
                                rect.Max() - Vec2{Padding_.Right, Padding_.Top}));
}

void Layout::FitToContent()
{
    const LayoutChild self(Object());
    Vec2 size = Place().Size();
    if (FitWidth_)
        size.x = self.Limit(0, ContentWidth());
    // Uses the width just settled, since the height may depend on it. An axis that is not fitted
    // keeps its present size.
    if (FitHeight_)
        size.y = self.Limit(1, ContentHeight(size.x));
    Place().ImposeSize(size);
}

void AspectFitter::Describe(Fields& fields)
{
    fields("Aspect", Aspect_)("MaxSize", MaxSize_);
    // `Arrange` divides by this value.
    if (Aspect_ <= 0)
        fields.Fail("Aspect must be above 0");
}

void AspectFitter::Arrange()
{
    if (!Object().Parent() || IsSizedByParent(Object()))
        return;
    Vec2 room = Object().Parent()->Place().Size();
    for (const int axis : {0, 1}) {
        if (MaxSize_[axis] > 0)
            room[axis] = std::min(room[axis], MaxSize_[axis]);
    }
    // The tighter side decides: in a room of 300 by 100 with an aspect of 2, the width is min(300,
    // 200) = 200 and the height 100.
    const float width = std::min(room.x, room.y * Aspect_);
    Place().ImposeSize({width, width / Aspect_});
}

bool RowsRunRightToLeft()
{
    return Static<ReadingOrder>().RightToLeft;
}

void SetRowsRunRightToLeft(bool rightToLeft)
{
    // Only a real change of direction is marked, so repeating the same setting costs no new pass.
    if (std::exchange(Static<ReadingOrder>().RightToLeft, rightToLeft) != rightToLeft)
        Stage::Current().MarkLayoutChanged();
}

void ReadingMirror::Describe(Fields& fields)
{
    fields("Children", Children_)("Turn", Turn_)("Mirrored", Mirrored_);
}

void ReadingMirror::Arrange()
{
    const bool mirrored = RowsRunRightToLeft();
    // Mirroring twice restores the start, so it may run only when the direction flips, not on each
    // pass. `Mirrored` is a described field so that a copy of a mirrored object is not mirrored
    // back.
    if (std::exchange(Mirrored_, mirrored) == mirrored)
        return;
    if (Turn_)
        Place().SetScale({-Place().Scale().x, Place().Scale().y});
    if (!Children_)
        return;
    for (SceneObject* child : Object().Children()) {
        if (!IsSizedByParent(*child))
            MirrorAcross(child->Place());
    }
}

// A single pass that leaves the settled revision alone, so the next `SettleLayouts` still answers
// any pending change.
void RebuildLayout(SceneObject& root)
{
    ArrangeTree(root);
}

void SettleLayouts()
{
    const Stage& stage = Stage::Current();
    // Kept between frames. It starts at 0 and the stage's count at 1, so the first call always
    // arranges.
    uint64_t& settled = Static<SettledLayouts>().Revision;
    for (int pass = 0; pass < MostPasses && settled != stage.LayoutRevision(); ++pass) {
        // Noted before arranging, so that changes made during the pass call for another. If 7 is
        // noted and arranging raises the count to 9, a second pass notes 9 and ends the loop if
        // nothing moves. Whatever is still unsettled after the last pass is taken up by the next
        // call.
        settled = stage.LayoutRevision();
        for (size_t index = 0; index < stage.Roots().size(); ++index) {
            if (SceneObject& root = *stage.Roots()[index]; root.IsActiveSelf())
                ArrangeTree(root);
        }
    }
}

} // namespace Engine
