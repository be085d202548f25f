// Geometry of rectangles, scroll views, the camera and the display.

#pragma once

#include "engine/scene/scene_object.h"

inline namespace Engine {
class Camera;
class Graphic;
class ScrollView;
} // namespace Engine

namespace Brevanto {
namespace Utilities {

void SetRectAnchorX(SceneObject* rect, float min, float max);

/// The box around the corners of `rect` in the local space of `target`; empty for a missing one.
Rect TransformBoundsTo(const SceneObject* rect, const SceneObject& target);

/// A distance in the viewport as a part of the whole scrolling range; zero when there is no such range.
float NormalizeScrollDistance(const ScrollView& scrollView, Axis axis, float distance);

/// Scrolls for `transitionSpeed` seconds to bring `target` as near to the viewport's centre as it can come. Content
/// that fits in the viewport stays where it is.
void ScrollToCenter(ScrollView& scrollView, const SceneObject& target, Axis axis, float transitionSpeed);

bool WorldPosVisibleByCamera(Vec2 position);
bool WorldSpaceOverlaps(const SceneObject& first, const SceneObject& second);
bool Vector3Equals(Vec3 a, Vec3 b, float tolerance);

/// Whether the safe area leaves out some of the top or the bottom of the display.
bool HasNotch();

bool IsPointerOverUIObject();

} // namespace Utilities

namespace CameraEx {

bool IsObjectVisible(const Camera& camera, const Graphic& renderer);

} // namespace CameraEx
} // namespace Brevanto
