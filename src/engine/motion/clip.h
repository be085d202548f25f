// Clips: authored movements of an object and its descendants. The format is in docs/content.md.

#pragma once

#include "engine/assets/asset.h"
#include "engine/motion/easing.h"

#include <array>
#include <string>
#include <vector>

inline namespace Engine {

class SceneObject;

enum class ClipProperty { Position, Shift, Scale, Rotation, Size, AnchorMin, AnchorMax, Alpha, Color, Fill, Active };
NAME_ENUM(ClipProperty, Position, Shift, Scale, Rotation, Size, AnchorMin, AnchorMax, Alpha, Color, Fill, Active)

/// The numbers of a property, padded with zeros.
using ClipValue = std::array<float, 4>;

struct ClipTrack {
    /// A path of names below the animated object, or the name of any descendant; empty for that object.
    std::string Target;
    ClipProperty Property = ClipProperty::Position;
    /// One curve for each number of the value.
    std::array<Curve, 4> Channels;
    /// Moves along x the other way while rows run right to left; set by its clip.
    bool FollowsReading = false;

    void Describe(Fields& fields);

    SceneObject* FindTarget(SceneObject& root) const;
    ClipValue Evaluate(float time) const;
    ClipValue Read(const SceneObject& target) const;
    void Write(SceneObject& target, const ClipValue& value) const;
};

/// Reaches `Component::OnCall` on the animated object.
struct ClipEvent {
    float Time = 0;
    std::string Name;
    std::string Argument;

    void Describe(Fields& fields) { fields("Time", Time)("Name", Name)("Argument", Argument); }
};

struct Clip {
    std::string Name;
    /// Seconds; the time of the last key or event unless it is authored.
    float Length = 0;
    bool Loop = false;
    /// Its moves along x (of `Position` and `Shift`) go the other way while rows run right to left.
    bool FollowsReading = false;
    std::vector<ClipTrack> Tracks;
    std::vector<ClipEvent> Events;

    void Describe(Fields& fields);
    void AfterRead();

    /// Poses `root` as the clip has it at `time`.
    void Sample(SceneObject& root, float time) const;
};

} // namespace Engine
