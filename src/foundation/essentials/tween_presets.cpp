/*
 * Turns authored or stored preset records into objects, and those into engine tweens.
 * TweenPreset::Describe settles the kind by name, makes an object of that kind when reading, and
 * lets its virtual Describe exchange the fields. GetTween later builds the tween from target, goal
 * and duration; Ease, Loops and the place in the sequence are not applied here.
 */
#include "foundation/essentials/tween_presets.h"

#include "engine/assets/asset.h"
#include "engine/core/log.h"
#include "engine/motion/tweens.h"

namespace Quorrel::TweenExt {

namespace {

template <typename... Kinds>
std::shared_ptr<BaseTweenData> MakeOneOf(std::string_view name)
{
    // Stays null when no kind matches. The names compared are those of the C++ types, so renaming
    // a struct also changes the name that content must use.
    std::shared_ptr<BaseTweenData> preset;
    ((name == ShortTypeName(typeid(Kinds)) ? void(preset = std::make_shared<Kinds>()) : void()), ...);
    return preset;
}

/// Null for a name that is no kind's.
std::shared_ptr<BaseTweenData> MakePreset(std::string_view kind)
{
    return MakeOneOf<AnchorPosTweenData, ImageColorTweenData, MovementTweenData, PunchAnchorPosTweenData,
                     PunchPositionTweenData, RotationTweenData, ScaleTweenData, ShakeAnchorPosTweenData,
                     ShakeRotationTweenData, ToggleSceneObjectTweenData>(kind);
}

} // namespace

void BaseTweenData::Describe(Fields& fields)
{
    fields("_AtPosition", AtPosition)("_Loops", Loops)("_LoopType", LoopType)("_Ease", Ease);
    // The stored name _JoinNextTween fills JoinLastTween; changing either spelling of the stored
    // name breaks data written with it.
    fields("_TweenDuration", TweenDuration)("_JoinNextTween", JoinLastTween)("_IsRelative", IsRelative);
}

void TweenPreset::Describe(Fields& fields)
{
    // The copy of a live object has no element to tell the kind by, so there it travels as a field.
    std::string kind;
    if (const BaseTweenData* data = Data.get())
        kind = ShortTypeName(typeid(*data));
    if (fields.IsAuthored())
        kind = AuthoredElementName(fields);
    else
        fields("Kind", kind);

    // Reading replaces the object, so values of an earlier preset never leak into fields the new
    // record omits.
    if (fields.IsReading())
        Data = MakePreset(kind);
    if (!Data)
        fields.Fail("unknown tween preset \"" + kind + "\"");
    Data->Describe(fields);
}

Tween AnchorPosTweenData::GetTween()
{
    return TweenPosition(*TweenRT, Movement, TweenDuration);
}

Tween ImageColorTweenData::GetTween()
{
    return TweenColor(*Image, Color, TweenDuration);
}

Tween MovementTweenData::GetTween()
{
    // XY drops the depth: a Movement of (3, 4, 5) heads for (3, 4).
    return TweenWorldPosition(*TweenTransform, Movement.XY(), TweenDuration);
}

Tween PunchAnchorPosTweenData::GetTween()
{
    return PunchPosition(*TweenRT, Direction.XY(), TweenDuration, Vibrato, Elasticity);
}

Tween PunchPositionTweenData::GetTween()
{
    return PunchWorldPosition(*TweenTransform, Direction.XY(), TweenDuration, Vibrato, Elasticity);
}

Tween RotationTweenData::GetTween()
{
    return TweenRotation(*TweenTransform, TargetRotation, TweenDuration);
}

Tween ScaleTweenData::GetTween()
{
    return TweenScale(*TweenTransform, ScaleTo.XY(), TweenDuration);
}

Tween ShakeAnchorPosTweenData::GetTween()
{
    return ShakePosition(*TweenRT, Strength, TweenDuration, Vibrato, Randomness);
}

Tween ShakeRotationTweenData::GetTween()
{
    return ShakeRotation(*TweenTransform, RotationAxis, TweenDuration, Vibrato, Randomness);
}

Tween ToggleSceneObjectTweenData::GetTween()
{
    constexpr float Moment = 0.01f;
    // The floor is written back into the preset: 0 or -1 becomes 0.01, while 0.5 stays.
    if (TweenDuration <= 0)
        TweenDuration = Moment;
    // This tween changes nothing and only measures time. Its callback captures copies of the
    // target and the flag, so it does not depend on the preset.
    const Tween timer = TweenFloat(*SceneObject, 0, 1, TweenDuration, [](float) {});
    return timer.OnComplete([object = SceneObject, active = IsActive] { SetActive(object, active); });
}

void ToggleSceneObjectTweenData::Describe(Fields& fields)
{
    BaseTweenData::Describe(fields("_IsActive", IsActive)("_SceneObject", SceneObject));
}

} // namespace Quorrel::TweenExt
