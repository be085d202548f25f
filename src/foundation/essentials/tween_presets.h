// Authored descriptions of single tweens, which a `TweenAnimator` lays on one time line.

#pragma once

#include "engine/motion/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

#include <memory>

namespace Quorrel::TweenExt {

/// What every preset has: its timing, and its place in the sequence.
struct BaseTweenData {
    virtual ~BaseTweenData() = default;

    /// Seconds into the sequence. Below 0 it comes after what is there, or joins the last tween.
    float AtPosition = -1;
    /// 0 plays once.
    int Loops = 0;
    Engine::LoopType LoopType = Engine::LoopType::Restart;
    Engine::Ease Ease = Engine::Ease::Linear;
    float TweenDuration = 1;
    bool JoinLastTween = false;
    bool IsRelative = false;

    virtual Tween GetTween() = 0;
    virtual void Describe(Fields& fields);
};

/// Any preset. Authored as an element that is named after its kind: `<ScaleTweenData _ScaleTo="2" .../>`.
struct TweenPreset {
    std::shared_ptr<BaseTweenData> Data;

    void Describe(Fields& fields);
};

/// A preset for the rectangle `_TweenRT`.
struct RectTweenData : BaseTweenData {
    Ref<SceneObject> TweenRT;

    void Describe(Fields& fields) override { BaseTweenData::Describe(fields("_TweenRT", TweenRT)); }
};

/// A preset for the object `_TweenTransform`.
struct TransformTweenData : BaseTweenData {
    Ref<SceneObject> TweenTransform;

    void Describe(Fields& fields) override { BaseTweenData::Describe(fields("_TweenTransform", TweenTransform)); }
};

struct AnchorPosTweenData final : RectTweenData {
    Vec2 Movement;

    Tween GetTween() override;
    void Describe(Fields& fields) override { RectTweenData::Describe(fields("_Movement", Movement)); }
};

struct ImageColorTweenData final : BaseTweenData {
    Ref<Engine::Image> Image;
    Engine::Color Color;

    Tween GetTween() override;
    void Describe(Fields& fields) override { BaseTweenData::Describe(fields("_Image", Image)("_Color", Color)); }
};

/// To a position in the world.
struct MovementTweenData final : TransformTweenData {
    Vec3 Movement;

    Tween GetTween() override;
    void Describe(Fields& fields) override { TransformTweenData::Describe(fields("_Movement", Movement)); }
};

struct Punch {
    Vec3 Direction;
    int Vibrato = 0;
    float Elasticity = 0;

    Fields& List(Fields& fields)
    {
        return fields("_Direction", Direction)("_Vibrato", Vibrato)("_Elasticity", Elasticity);
    }
};

struct PunchAnchorPosTweenData final : RectTweenData, Punch {
    Tween GetTween() override;
    void Describe(Fields& fields) override { RectTweenData::Describe(List(fields)); }
};

struct PunchPositionTweenData final : TransformTweenData, Punch {
    Tween GetTween() override;
    void Describe(Fields& fields) override { TransformTweenData::Describe(List(fields)); }
};

struct RotationTweenData final : TransformTweenData {
    /// Degrees.
    Vec3 TargetRotation;

    Tween GetTween() override;
    void Describe(Fields& fields) override { TransformTweenData::Describe(fields("_TargetRotation", TargetRotation)); }
};

struct ScaleTweenData final : TransformTweenData {
    Vec3 ScaleTo;

    Tween GetTween() override;
    void Describe(Fields& fields) override { TransformTweenData::Describe(fields("_ScaleTo", ScaleTo)); }
};

struct Shake {
    int Vibrato = 0;
    float Randomness = 0;

    Fields& List(Fields& fields) { return fields("_Vibrato", Vibrato)("_Randomness", Randomness); }
};

struct ShakeAnchorPosTweenData final : RectTweenData, Shake {
    float Strength = 0;

    Tween GetTween() override;
    void Describe(Fields& fields) override { RectTweenData::Describe(List(fields)("_Strength", Strength)); }
};

struct ShakeRotationTweenData final : TransformTweenData, Shake {
    /// The strength about each axis, in degrees.
    Vec3 RotationAxis;

    Tween GetTween() override;
    void Describe(Fields& fields) override
    {
        TransformTweenData::Describe(List(fields)("_RotationAxis", RotationAxis));
    }
};

/// Switches an object on or off once its duration, of at least a moment, has passed.
struct ToggleSceneObjectTweenData final : BaseTweenData {
    bool IsActive = false;
    Ref<Engine::SceneObject> SceneObject;

    Tween GetTween() override;
    void Describe(Fields& fields) override;
};

} // namespace Quorrel::TweenExt
