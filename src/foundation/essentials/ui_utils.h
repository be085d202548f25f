// The toolbox's helpers for rectangles and their children.

#pragma once

#include "engine/scene/scene_object.h"

namespace Quorrel::Essentials::UIUtils {

/// The anchored position that puts the centre of `to` on the centre of `from`.
Vec2 SwitchToRect(const SceneObject& from, const SceneObject& to);

} // namespace Quorrel::Essentials::UIUtils

namespace Quorrel::Utilities {

/// The pivot of `from`, in the local space of `to`.
Vec2 SwitchToRect(const SceneObject& from, const SceneObject& to);

/// They go at the end of the frame.
void DestroyAllChildren(SceneObject& parent);

} // namespace Quorrel::Utilities
