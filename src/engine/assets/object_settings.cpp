/*
 * Takes the attributes off an <object> and works them out to the anchors, pivot, position and size
 * that a Placement is given. TakeObjectSettings sorts the parts: elements stay, layout shorthands
 * move into the LayoutItem component, and the other attributes are read into ObjectAttributes.
 * There, named forms such as an anchor or a stretch are held until AfterRead settles them for each
 * axis, which needs all the attributes to be in.
 */
#include "engine/assets/object_settings.h"

#include "engine/assets/authored_reader.h"
#include "engine/scene/placement.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

inline namespace Engine {
namespace {

using Alias = std::pair<std::string_view, std::string_view>;

constexpr std::array LayoutShorthands = {Alias{"grow", "Grow"},   Alias{"shrink", "Shrink"}, Alias{"min", "MinSize"},
                                         Alias{"max", "MaxSize"}, Alias{"aspect", "Aspect"}, Alias{"float", "Ignore"}};

// Has to list the same names as ObjectAttributes::Describe. IsObjectAttribute answers from here,
// so a name that is missing could not be overridden by a <use>.
constexpr std::array<std::string_view, 14> OwnAttributes = {"name",    "active", "layer",  "anchor",  "x",
                                                            "y",       "width",  "height", "stretch", "inset",
                                                            "anchors", "pivot",  "scale",  "rotation"};

/// A named spot of a rectangle, or the axes of a stretch as 1 and 0.
using Choice = std::pair<std::string_view, Vec2>;

// As x and y, with y running upwards, so that the top is 1. The first entry is the default: an
// object that names no anchor sits at the center.
constexpr std::array Spots = {
    Choice{"center", {0.5f, 0.5f}}, Choice{"top", {0.5f, 1}},      Choice{"bottom", {0.5f, 0}},
    Choice{"left", {0, 0.5f}},      Choice{"right", {1, 0.5f}},    Choice{"top-left", {0, 1}},
    Choice{"top-right", {1, 1}},    Choice{"bottom-left", {0, 0}}, Choice{"bottom-right", {1, 0}}};

constexpr std::array Stretches = {Choice{"none", {0, 0}}, Choice{"x", {1, 0}}, Choice{"y", {0, 1}},
                                  Choice{"both", {1, 1}}};

/// One of `Choices`, the first unless it is authored.
template <const auto& Choices>
struct OneOf {
    Vec2 Value = Choices.front().second;

    friend void Visit(Fields& fields, OneOf& chosen)
    {
        std::string name;
        fields.Scalar(name);
        const auto found = std::ranges::find(Choices, name, &Choice::first);
        if (found == Choices.end())
            fields.Fail(fmt::format("unknown choice \"{}\"", name));
        chosen.Value = found->second;
    }
};

struct ObjectAttributes {
    ObjectSettings Settings;
    OneOf<Spots> Anchor;
    OneOf<Stretches> Stretch;
    std::optional<std::array<float, 4>> Anchors;
    std::optional<Vec2> Pivot;
    Insets Inset;

    void Describe(Fields& fields)
    {
        fields("name", Settings.Name)("active", Settings.Active)("layer", Settings.Layer);
        fields("x", Settings.Position.x)("y", Settings.Position.y);
        fields("width", Settings.SizeOffset.x)("height", Settings.SizeOffset.y);
        fields("anchor", Anchor)("stretch", Stretch)("anchors", Anchors)("inset", Inset)("pivot", Pivot);
        fields("scale", Settings.Scale)("rotation", Settings.Rotation);
    }

    void AfterRead()
    {
        // Without a pivot of its own, an object hangs by the spot it is anchored to:
        // anchor="top-left" gives the pivot (0, 1). This has to come before SettleAxis, which
        // reads the pivot.
        Settings.Pivot = Pivot.value_or(Anchor.Value);
        SettleAxis(0, Inset.Left, Inset.Right);
        SettleAxis(1, Inset.Bottom, Inset.Top);
    }

    void SettleAxis(int axis, float lowInset, float highInset)
    {
        const bool stretched = Stretch.Value[axis] != 0;
        float& min = Settings.AnchorMin[axis];
        float& max = Settings.AnchorMax[axis];
        // Explicit anchors win over a stretch, and a stretch over the named spot. The four numbers
        // run min x, min y, max x, max y, hence the step of 2.
        min = Anchors ? (*Anchors)[axis] : stretched ? 0 : Anchor.Value[axis];
        max = Anchors ? (*Anchors)[axis + 2] : stretched ? 1 : Anchor.Value[axis];
        // Both anchors at one point: the authored position and size stand, and the insets have no
        // effect.
        if (min == max)
            return;
        // On a stretched axis the insets replace an authored width or height, while an authored x
        // or y is added to. Insets of 10 and 30 with a pivot of 0.5 give a size offset of -40 and
        // move the position by 10 - 20 = -10.
        Settings.SizeOffset[axis] = -lowInset - highInset;
        Settings.Position[axis] += lowInset + Settings.SizeOffset[axis] * Settings.Pivot[axis];
    }
};

void AddLayoutField(Markup& object, Markup field)
{
    auto item = std::ranges::find(object.Parts, "LayoutItem", &Markup::Name);
    // A made-up component takes the file and line of the shorthand, so that an error in it still
    // names a place the author wrote.
    if (item == object.Parts.end())
        item = object.Parts.insert(item, {"LayoutItem", {}, {}, false, field.File, field.Line, nullptr});
    // A shorthand wins over the same field written in the object's own LayoutItem.
    item->Set(std::move(field));
}

} // namespace

void ObjectSettings::ApplyTo(Placement& placement) const
{
    placement.SetAnchors(AnchorMin, AnchorMax);
    placement.SetPivot(Pivot);
    placement.SetPosition(Position);
    placement.SetSizeOffset(SizeOffset);
    placement.SetScale(Scale);
    // The single authored angle turns the object about the z axis, within its plane.
    placement.SetRotation({0, 0, Rotation});
}

bool IsObjectAttribute(std::string_view name)
{
    return std::ranges::count(OwnAttributes, name) > 0 || std::ranges::count(LayoutShorthands, name, &Alias::first) > 0;
}

ObjectSettings TakeObjectSettings(Markup& object)
{
    Markup own = object.Bare();
    std::vector<Markup> layoutFields;
    // The old parts are moved out first, so that elements can be put back into `object` during the
    // loop.
    for (Markup& part : std::exchange(object.Parts, {})) {
        const auto shorthand = std::ranges::find(LayoutShorthands, part.Name, &Alias::first);
        // Tested before the shorthand, so a child element that happens to be called "min" stays an
        // element.
        if (!part.IsAttribute) {
            object.Parts.push_back(std::move(part));
        } else if (shorthand == LayoutShorthands.end()) {
            own.Parts.push_back(std::move(part));
        } else {
            part.Name = shorthand->second;
            layoutFields.push_back(std::move(part));
        }
    }
    // Waits until the elements are back. Attributes come first in a parsed object, so adding a
    // field at once would make a second LayoutItem beside the authored one.
    for (Markup& field : layoutFields)
        AddLayoutField(object, std::move(field));

    ObjectAttributes attributes;
    AuthoredReader reader(own);
    Visit(reader, attributes);
    return std::move(attributes.Settings);
}

} // namespace Engine
