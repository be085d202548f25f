// A scene object as a layout sees it: the size that it asks for, and the limits that it sets.

#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/layout.h"

#include <vector>

inline namespace Engine {

class LayoutChild {
public:
    explicit LayoutChild(SceneObject& object);

    /// The active children that take part in `parent`'s layout.
    static std::vector<LayoutChild> Of(const SceneObject& parent);

    float Grow() const { return Item_ ? Item_->Grow : 0; }
    float Shrink() const { return Item_ ? Item_->Shrink : 0; }
    bool IsIgnored() const { return Item_ && Item_->Ignore; }
    bool HasOwnSize(int axis) const { return Own_[axis] > 0; }
    bool AnchorsStretch(int axis) const;

    float Limit(int axis, float length) const;
    float WantedWidth() const;
    float WantedHeight(float width) const;

    /// `rect` is in the parent's local space.
    void PlaceAt(const Rect& rect) const;

private:
    float Aspect() const { return Item_ ? Item_->Aspect : 0; }

    SceneObject* Object_;
    const LayoutItem* Item_;
    Vec2 Own_;
};

/// How much of the spare room lies before a thing so aligned.
float LeadingShare(Align align);

/// The length of `count` things side by side.
float Span(int count, float each, float gap);

/// About the middle of the parent: anchors, pivot and x. Doing it twice gives the placement back.
void MirrorAcross(Placement& place);

} // namespace Engine
