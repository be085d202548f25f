// The ready-made tweens of scene objects and graphics.

#pragma once

#include "engine/core/color.h"
#include "engine/motion/tween.h"

inline namespace Engine {

class CanvasGroup;
class Graphic;
class SceneObject;

/// The anchored position.
Tween TweenPosition(SceneObject& object, Vec2 end, float seconds);
Tween TweenLocalPosition(SceneObject& object, Vec2 end, float seconds);
Tween TweenWorldPosition(SceneObject& object, Vec2 end, float seconds);
Tween TweenScale(SceneObject& object, Vec2 end, float seconds);
/// By the shortest way.
Tween TweenRotation(SceneObject& object, Vec3 degrees, float seconds);

Tween TweenColor(Graphic& graphic, Color end, float seconds);
Tween TweenAlpha(Graphic& graphic, float end, float seconds);
Tween TweenAlpha(CanvasGroup& group, float end, float seconds);

/// A punch swings out and dies away where it began. `vibrato` is swings a second; `elasticity`, from 0 to 1, is how far
/// it swings back past the start.
Tween PunchPosition(SceneObject& object, Vec2 direction, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchWorldPosition(SceneObject& object, Vec2 direction, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(SceneObject& object, Vec2 amount, float seconds, int vibrato = 10, float elasticity = 1);

/// A shake jumps about and dies away. `randomness` is how many degrees a jump may stray from straight back.
Tween ShakePosition(SceneObject& object, float strength, float seconds, int vibrato = 10, float randomness = 90);
Tween ShakeRotation(SceneObject& object, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90);

} // namespace Engine
