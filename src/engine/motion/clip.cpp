/*
 * Reads clips and applies them to a tree of objects. Each authored key is split into one curve per
 * number, and a track joins its curves again into a value that is written to one property of one
 * target. AfterRead must run before sampling, because it settles the length and hands each track
 * the clip's reading direction flag.
 */
#include "engine/motion/clip.h"

#include "engine/motion/keys.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout.h"

#include <fmt/format.h>

#include <algorithm>

inline namespace Engine {
namespace {

// Tells how many channels a property fills, which is also how many numbers its key must have once
// widened.
size_t NumbersIn(ClipProperty property)
{
    switch (property) {
    case ClipProperty::Alpha:
    case ClipProperty::Fill:
    case ClipProperty::Active: return 1;
    case ClipProperty::Rotation: return 3;
    case ClipProperty::Color: return 4;
    default: return 2;
    }
}

/// One number stands for both of a pair, and for the turn in the plane of a rotation.
void WidenKey(AuthoredKey& key, ClipProperty property)
{
    if (key.Numbers.size() != 1)
        return;
    // A rotation of 90 becomes {0, 0, 90} and a scale of 2 becomes {2, 2}. A lone number for a
    // color stays alone and fails the count check that follows.
    const float number = key.Numbers.front();
    if (property == ClipProperty::Rotation)
        key.Numbers = {0, 0, number};
    else if (NumbersIn(property) == 2)
        key.Numbers = {number, number};
}

// Lets a track's keys be read as one field. A position key of {10, 20} at time 1 puts 10 into the
// first channel and 20 into the second, both at time 1.
struct TrackKeys {
    ClipTrack& Track;

    friend void Visit(Fields& fields, TrackKeys& keys)
    {
        ClipTrack& track = keys.Track;
        for (AuthoredKey& key : ReadKeys(fields)) {
            WidenKey(key, track.Property);
            if (key.Numbers.size() != NumbersIn(track.Property))
                fields.Fail(fmt::format("the key at {} does not fit {}", key.Time, NameOf(track.Property)));
            // An object is either active or not, so the authored easing is ignored and the value
            // jumps at its key.
            const Ease easing = track.Property == ClipProperty::Active ? Ease::Step : key.Easing;
            for (size_t channel = 0; channel < key.Numbers.size(); ++channel)
                track.Channels[channel].Keys.push_back({key.Time, key.Numbers[channel], easing});
        }
    }
};

ClipValue ValueOf(Vec2 pair)
{
    return {pair.x, pair.y};
}

} // namespace

void ClipTrack::Describe(Fields& fields)
{
    TrackKeys keys{*this};
    // `Property` must be read before `Keys`, because the keys are widened and checked against it.
    fields("Target", Target)("Property", Property)("Keys", keys);
    // Every property fills the first channel, so looking at that one is enough. AfterRead depends
    // on it having a last key.
    if (Channels.front().Keys.empty())
        fields.Fail("a track needs keys");
}

SceneObject* ClipTrack::FindTarget(SceneObject& root) const
{
    if (Target.empty())
        return &root;
    // An exact path wins over a descendant found anywhere below. The result is null when both
    // fail.
    SceneObject* atPath = root.Find(Target);
    return atPath ? atPath : root.FindDescendant(Target);
}

ClipValue ClipTrack::Evaluate(float time) const
{
    ClipValue value;
    std::ranges::transform(Channels, value.begin(), [time](const Curve& curve) { return curve.Evaluate(time); });
    // Where rows run right to left, a position of {30, 5} becomes {-30, 5}. Scale, size and
    // anchors are not mirrored.
    const bool alongX = Property == ClipProperty::Position || Property == ClipProperty::Shift;
    if (FollowsReading && alongX && RowsRunRightToLeft())
        value[0] = -value[0];
    return value;
}

// The counterpart of Write. Without the component concerned, alpha and fill read as 1 and a color
// as the default one; nothing is added to the target.
ClipValue ClipTrack::Read(const SceneObject& target) const
{
    const Placement& place = target.Place();
    switch (Property) {
    case ClipProperty::Position: return ValueOf(place.Position());
    case ClipProperty::Shift: return ValueOf(place.Shift());
    case ClipProperty::Scale: return ValueOf(place.Scale());
    case ClipProperty::Rotation: return {place.Rotation().x, place.Rotation().y, place.Rotation().z};
    case ClipProperty::Size: return ValueOf(place.Size());
    case ClipProperty::AnchorMin: return ValueOf(place.AnchorMin());
    case ClipProperty::AnchorMax: return ValueOf(place.AnchorMax());
    case ClipProperty::Alpha: {
        const CanvasGroup* group = target.Get<CanvasGroup>();
        return {group ? group->Alpha() : 1};
    }
    case ClipProperty::Color: {
        const Graphic* graphic = target.Get<Graphic>();
        const Color color = graphic ? graphic->GetColor() : Color();
        return {color.r, color.g, color.b, color.a};
    }
    case ClipProperty::Fill: {
        const SpriteGraphic* graphic = target.Get<SpriteGraphic>();
        return {graphic ? graphic->FillAmount() : 1};
    }
    case ClipProperty::Active: return {target.IsActiveSelf() ? 1.0f : 0.0f};
    }
    return {};
}

void ClipTrack::Write(SceneObject& target, const ClipValue& value) const
{
    Placement& place = target.Place();
    const Vec2 pair{value[0], value[1]};
    switch (Property) {
    case ClipProperty::Position: return place.SetPosition(pair);
    case ClipProperty::Shift: return place.SetShift(pair);
    case ClipProperty::Scale: return place.SetScale(pair);
    case ClipProperty::Rotation: return place.SetRotation({value[0], value[1], value[2]});
    case ClipProperty::Size: return place.SetSize(pair);
    // Both anchors are set together, so the other one is passed back as it stands.
    case ClipProperty::AnchorMin: return place.SetAnchors(pair, place.AnchorMax());
    case ClipProperty::AnchorMax: return place.SetAnchors(place.AnchorMin(), pair);
    // A missing canvas group is added here, whereas color and fill do nothing without their
    // graphic.
    case ClipProperty::Alpha: return target.GetOrAdd<CanvasGroup>().SetAlpha(value[0]);
    case ClipProperty::Color:
        if (Graphic* graphic = target.Get<Graphic>())
            graphic->SetColor({value[0], value[1], value[2], value[3]});
        return;
    case ClipProperty::Fill:
        if (SpriteGraphic* graphic = target.Get<SpriteGraphic>())
            graphic->SetFillAmount(value[0]);
        return;
    case ClipProperty::Active: return target.SetActive(value[0] >= 0.5f);
    }
}

void Clip::Describe(Fields& fields)
{
    fields("Name", Name)("Length", Length)("Loop", Loop)("FollowsReading", FollowsReading)("Tracks", Tracks);
    fields("Events", Events);
}

void Clip::AfterRead()
{
    // Events at the same time keep their authored order. The sort also puts the latest event last,
    // where the length is taken from.
    std::ranges::stable_sort(Events, {}, &ClipEvent::Time);
    // Evaluate sees only its track, so each one carries a copy of the flag.
    for (ClipTrack& track : Tracks)
        track.FollowsReading = FollowsReading;
    // An authored length above 0 stands, even if keys or events lie beyond it.
    if (Length > 0)
        return;
    Length = Events.empty() ? 0 : Events.back().Time;
    // The channels of a track share their key times, so the first speaks for the others. With the
    // last event at 0.8 and the last key at 1.2, the length is 1.2.
    for (const ClipTrack& track : Tracks)
        Length = std::max(Length, track.Channels.front().Keys.back().Time);
}

void Clip::Sample(SceneObject& root, float time) const
{
    // Tracks are written in order, so the later of two on the same property wins. A track whose
    // target is not found is skipped, and events are not raised here.
    for (const ClipTrack& track : Tracks) {
        if (SceneObject* target = track.FindTarget(root))
            track.Write(*target, track.Evaluate(time));
    }
}

} // namespace Engine
