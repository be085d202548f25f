/*
 * Builds tweens that move, turn, scale, recolour or fade one object or graphic. Moves, scales,
 * colours and fades hand a getter and a setter to TweenValue; rotations, punches and shakes supply
 * a begin step that reads the starting value and an apply step that writes the value for a
 * progress. Punches and shakes share TweenAround and differ only in the function that turns
 * progress into an offset. The closures hold their object by reference, so it has to outlive each
 * call made to them.
 */
#include "engine/motion/tweens.h"

#include "engine/core/random.h"
#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/scene/scene_object.h"

#include <cmath>
#include <numbers>

inline namespace Engine {
namespace {

/// One value of an object's placement.
template <typename T>
struct Placed {
    // Pointers to members let a single helper serve each property, where a getter and setter pair
    // would otherwise be written out for every one.
    T (Placement::*Get)() const;
    void (Placement::*Set)(T);
};

constexpr Placed<Vec2> Position{&Placement::Position, &Placement::SetPosition};
constexpr Placed<Vec2> LocalPosition{&Placement::LocalPosition, &Placement::SetLocalPosition};
constexpr Placed<Vec2> WorldPosition{&Placement::WorldPosition, &Placement::SetWorldPosition};
constexpr Placed<Vec2> Scale{&Placement::Scale, &Placement::SetScale};
constexpr Placed<Vec3> Rotation{&Placement::Rotation, &Placement::SetRotation};

Tween TweenPlaced(SceneObject& object, Placed<Vec2> value, Vec2 end, float seconds)
{
    // `value` is captured by copy because the parameter is gone by the time the tween runs.
    const auto get = [&object, value] { return (object.Place().*value.Get)(); };
    const auto set = [&object, value](Vec2 now) { (object.Place().*value.Set)(now); };
    return TweenValue(object, get, set, end, seconds);
}

/// Adds `offsetAt(progress)` to the value that it finds at its start, and ends on that value.
template <typename T, typename OffsetAt>
Tween TweenAround(SceneObject& object, Placed<T> value, float seconds, OffsetAt offsetAt)
{
    // The begin and apply closures are separate objects, so the starting value sits in a shared
    // cell that both point to. It holds a default T until begin has run.
    const auto rest = std::make_shared<T>();
    // The relative flag is ignored, since the motion is an offset from the start either way.
    const auto begin = [&object, value, rest](bool) { *rest = (object.Place().*value.Get)(); };
    const auto apply = [&object, value, rest, offsetAt](float progress) {
        // Whole progress values, 0 and 1 alike, leave a fraction of 0 and write the exact rest
        // value, so no rounding error is left at the end.
        const float withinLoop = progress - std::floor(progress);
        (object.Place().*value.Set)(withinLoop == 0 ? *rest : *rest + offsetAt(withinLoop));
    };
    // Linear, because offsetAt already shapes the motion over time; a further ease would bend the
    // spacing of the swings.
    return Tween(object, seconds, begin, apply).UseEase(Ease::Linear);
}

int SwingCount(int vibrato, float seconds)
{
    // Fractions are cut off: 10 a second over 0.25 seconds gives 2. The minimum of 2 keeps Punch
    // from dividing by zero and gives Shake at least one point away from rest.
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
}

Tween Punch(SceneObject& object, Placed<Vec2> value, Vec2 direction, float seconds, int vibrato, float elasticity)
{
    const auto swings = static_cast<float>(SwingCount(vibrato, seconds));
    return TweenAround(object, value, seconds, [=](float progress) {
        // The sine first peaks half a swing in, at 0.05 for 10 swings. Strength stays at 1 until
        // there, so the first swing reaches the full `direction`, then falls evenly to 0 at the
        // end. At 0.15, the first peak backwards, it is 0.85 / 0.95, about 0.89.
        const float firstPeak = 0.5f / swings;
        const float strength = std::min(1.0f, (1 - progress) / (1 - firstPeak));
        const float swing = std::sin(progress * swings * std::numbers::pi_v<float>) * strength;
        // Only swings against `direction` are scaled: elasticity 0 removes them and 1 leaves them
        // whole.
        return direction * (swing < 0 ? swing * std::clamp(elasticity, 0.0f, 1.0f) : swing);
    });
}

/// `toOffset` turns a point of the unit disc into an offset of the value.
template <typename T, typename ToOffset>
Tween Shake(SceneObject& object, Placed<T> value, float seconds, int vibrato, float randomness, ToOffset toOffset)
{
    const int jumps = SwingCount(vibrato, seconds);
    // The path is drawn once, when the tween is made, so each loop repeats the same one. It starts
    // and ends at zero and holds jumps + 1 points.
    std::vector<Vec2> points{{}};
    float degrees = RandomRange(0.0f, 360.0f);
    for (int jump = 1; jump < jumps; ++jump) {
        // With 5 jumps the four points between lie at 1, 0.8, 0.6 and 0.4 from the centre.
        const float strength = 1 - static_cast<float>(jump - 1) / static_cast<float>(jumps);
        points.push_back(Vec2{std::cos(degrees * std::numbers::pi_v<float> / 180),
                              std::sin(degrees * std::numbers::pi_v<float> / 180)} *
                         strength);
        // Half a turn sends the next point to the opposite side; randomness 0 would keep them all
        // on one line.
        degrees += 180 + RandomRange(-randomness, randomness);
    }
    points.emplace_back();
    return TweenAround(object, value, seconds, [=](float progress) {
        const float along = progress * static_cast<float>(jumps);
        // The limit keeps `jump + 1` within the points should the product round up to `jumps`.
        // With 5 jumps, progress 0.3 gives 1.5: halfway from point 1 to point 2.
        const int jump = std::min(static_cast<int>(along), jumps - 1);
        return toOffset(Lerp(points[jump], points[jump + 1], along - static_cast<float>(jump)));
    });
}

Vec3 ShortestTurn(Vec3 degrees)
{
    // The remainder lies from -180 to 180, so 270 becomes -90.
    return {std::remainder(degrees.x, 360.0f), std::remainder(degrees.y, 360.0f), std::remainder(degrees.z, 360.0f)};
}

} // namespace

Tween TweenPosition(SceneObject& object, Vec2 end, float seconds)
{
    return TweenPlaced(object, Position, end, seconds);
}

Tween TweenLocalPosition(SceneObject& object, Vec2 end, float seconds)
{
    return TweenPlaced(object, LocalPosition, end, seconds);
}

Tween TweenWorldPosition(SceneObject& object, Vec2 end, float seconds)
{
    return TweenPlaced(object, WorldPosition, end, seconds);
}

Tween TweenScale(SceneObject& object, Vec2 end, float seconds)
{
    return TweenPlaced(object, Scale, end, seconds);
}

Tween TweenRotation(SceneObject& object, Vec3 degrees, float seconds)
{
    const auto span = std::make_shared<std::pair<Vec3, Vec3>>();
    // The span is fixed when the tween begins, not when it is made. From 350 to 10 the difference
    // of -340 becomes 20, so it ends on 370, the same angle as 10. A relative turn is taken as
    // given, so 720 makes two full turns.
    const auto begin = [&object, degrees, span](bool relative) {
        const Vec3 start = object.Place().Rotation();
        *span = {start, start + (relative ? degrees : ShortestTurn(degrees - start))};
    };
    const auto apply = [&object, span](float progress) {
        object.Place().SetRotation(Lerp(span->first, span->second, progress));
    };
    return Tween(object, seconds, begin, apply);
}

Tween TweenColor(Graphic& graphic, Color end, float seconds)
{
    const auto set = [&graphic](Color color) { graphic.SetColor(color); };
    return TweenValue(
        graphic, [&graphic] { return graphic.GetColor(); }, set, end, seconds);
}

Tween TweenAlpha(Graphic& graphic, float end, float seconds)
{
    // The colour is read afresh at each step and only its alpha replaced, so a change of hue made
    // meanwhile survives.
    const auto set = [&graphic](float alpha) { graphic.SetColor(graphic.GetColor().WithAlpha(alpha)); };
    return TweenValue(
        graphic, [&graphic] { return graphic.GetColor().a; }, set, end, seconds);
}

Tween TweenAlpha(CanvasGroup& group, float end, float seconds)
{
    // SetAlpha clamps, so an ease that overshoots is held at 0 or 1.
    const auto set = [&group](float alpha) { group.SetAlpha(alpha); };
    return TweenValue(
        group, [&group] { return group.Alpha(); }, set, end, seconds);
}

Tween PunchPosition(SceneObject& object, Vec2 direction, float seconds, int vibrato, float elasticity)
{
    return Punch(object, Position, direction, seconds, vibrato, elasticity);
}

Tween PunchWorldPosition(SceneObject& object, Vec2 direction, float seconds, int vibrato, float elasticity)
{
    return Punch(object, WorldPosition, direction, seconds, vibrato, elasticity);
}

Tween PunchScale(SceneObject& object, Vec2 amount, float seconds, int vibrato, float elasticity)
{
    return Punch(object, Scale, amount, seconds, vibrato, elasticity);
}

Tween ShakePosition(SceneObject& object, float strength, float seconds, int vibrato, float randomness)
{
    return Shake(object, Position, seconds, vibrato, randomness, [strength](Vec2 point) { return point * strength; });
}

Tween ShakeRotation(SceneObject& object, Vec3 strength, float seconds, int vibrato, float randomness)
{
    // The point's length gives the size of the z turn and its x the sign: (-0.6, 0.8) turns by
    // -strength.z.
    return Shake(object, Rotation, seconds, vibrato, randomness, [strength](Vec2 point) {
        // The turn in the plane is the one that shows most, so it gets each jump's whole strength.
        return Vec3{strength.x * point.x, strength.y * point.y, strength.z * std::copysign(point.Length(), point.x)};
    });
}

} // namespace Engine
