// The ten kinds of themed property. A kind says what is written; its targets (property_targets.h) say where to.

#pragma once

#include "engine/render/label.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "theming/properties/property_kind.h"
#include "theming/properties/template_property.h"

namespace Brevanto::Themes {

/// In any table, this colour leaves its target as it is. So does an entry that holds no asset.
inline constexpr Color UnchangedColor{1, 1, 1, 0};

// One colour for each entry. A new entry holds `UnchangedColor`, so it has no effect on its target
// until a colour is set.
class ColorProperty : public SingleValueKind<ColorProperty, Color> {
public:
    static constexpr std::string_view KindName = "Color";
    // Makes `InitDefaultValues` throw when a stateful colour is given no state list, where the
    // base's false would leave it empty.
    static constexpr bool NeedsStates = true;
    // The base's `Tables()` refers to this by name and keeps only a reference, so it has to be a
    // static member called `Default`.
    static constexpr Color Default = UnchangedColor;

    void Write(ThemeElement& item, const Look& look, Color color) const;
};

// A font and a material that are written together. A theme needs an entry in both tables, or
// neither is applied; an entry without an asset still counts as one.
class FontProperty : public PropertyKind<FontProperty> {
public:
    static constexpr std::string_view KindName = "Font";
    // The types are qualified because the members below take the names `Font` and `Material` for
    // themselves.
    static inline const Asset<Engine::Font> DefaultFont;
    static inline const Asset<Engine::Material> DefaultMaterial;

    PropertyDictionary<Asset<Engine::Font>> Font;
    PropertyDictionary<Asset<Engine::Material>> Material;
    StatefulTable<Asset<Engine::Font>> StatefulValuesFonts;
    StatefulTable<Asset<Engine::Material>> StatefulValuesMaterial;

    auto Tables()
    {
        // The order is that of the parameters of `Write`, while the last number of each view is
        // what the tools pass to choose a table. Both have to be kept when a table is added.
        return std::tuple(
            PropertyTable<Asset<Engine::Font>>{"Font", Font, StatefulValuesFonts, DefaultFont, 0},
            PropertyTable<Asset<Engine::Material>>{"Material", Material, StatefulValuesMaterial, DefaultMaterial, 1});
    }

    void Write(ThemeElement& item, const Look& look, const Asset<Engine::Font>& font,
               const Asset<Engine::Material>& material) const;
};

// Holds template records through shared pointers. Copying an entry copies the pointer, so both
// entries then see the same record and its changes.
class SceneObjectProperty : public PropertyKind<SceneObjectProperty> {
public:
    using Record = std::shared_ptr<TemplateProperty>;

    static constexpr std::string_view KindName = "SceneObject";
    static constexpr bool NeedsStates = true;
    // Stands for the default in the table view, but new entries do not point at it: `Fresh` makes
    // a new record in its place.
    static inline const Record Default = std::make_shared<TemplateProperty>();

    PropertyDictionary<Record> Values;
    StatefulTable<Record> StatefulValues;

    // With -1 as its number, `SetStatefulEntries` passes this table by, so the bulk copy of the
    // tools does not reach template records.
    auto Tables() { return std::tuple(PropertyTable<Record>{"Value", Values, StatefulValues, Default, -1}); }

    void Write(ThemeElement& item, const Look& look, const Record& record);

private:
    void ReplaceTemplate(SceneObject& parent, const Look& look, const Template& with, TemplatePropertyDetails& details);
    void Repoint(const SceneObject& old, SceneObject& fresh, const SceneObject& parent, const Look& look);
};

// Offers a preset asset and four corner colours side by side, and hands both to `Write`. By
// default the preset is empty and each corner is `UnchangedColor`, so a new entry changes nothing.
class GradientProperty : public PropertyKind<GradientProperty> {
public:
    static constexpr std::string_view KindName = "Gradient";
    static inline const Asset<TextGradient> DefaultPreset;
    static constexpr TextGradient DefaultColor{UnchangedColor, UnchangedColor, UnchangedColor, UnchangedColor};

    PropertyDictionary<Asset<TextGradient>> Preset;
    PropertyDictionary<TextGradient> Colors;
    StatefulTable<Asset<TextGradient>> StatefulValuesPreset;
    StatefulTable<TextGradient> StatefulValuesColors;

    auto Tables()
    {
        // Only the preset can be copied into by number, and that number is 1; 0 matches no table
        // of this kind. "Colors" is authored as a record of four roles, which differ by theme.
        return std::tuple(PropertyTable<Asset<TextGradient>>{"Preset", Preset, StatefulValuesPreset, DefaultPreset, 1},
                          PropertyTable<TextGradient>{"Colors", Colors, StatefulValuesColors, DefaultColor, -1});
    }

    void Write(ThemeElement& item, const Look& look, const Asset<TextGradient>& preset,
               const TextGradient& corners) const;
};

// A sorting layer and an order within the same kind, both stored as `int`. The layer is kept as
// the id that its authored name is turned into.
class LayerProperty : public PropertyKind<LayerProperty> {
public:
    static constexpr std::string_view KindName = "Layer";
    static constexpr int DefaultLayer = 0;
    static constexpr int DefaultOrder = -1;

    PropertyDictionary<int> Layer;
    PropertyDictionary<int> Order;
    StatefulTable<int> StatefulValuesLayer;
    StatefulTable<int> StatefulValuesOrder;

    auto Tables()
    {
        // `ReadValue` tests for the name "Layer" to turn a layer's name into its id. Under another
        // name the field would be read as a plain number. As both values are `int`, swapping the
        // two views would still compile and pass them to `Write` the wrong way round.
        return std::tuple(PropertyTable<int>{"Layer", Layer, StatefulValuesLayer, DefaultLayer, 0},
                          PropertyTable<int>{"Order", Order, StatefulValuesOrder, DefaultOrder, 1});
    }

    void Write(ThemeElement& item, const Look& look, int layer, int order) const;
};

class MaterialProperty : public SingleValueKind<MaterialProperty, Asset<Material>> {
public:
    static constexpr std::string_view KindName = "Material";
    // Holds no asset, so a new entry leaves the target's material as it is.
    static inline const Asset<Material> Default;

    void Write(ThemeElement& item, const Look& look, Asset<Material> material) const;
};

class MeshProperty : public SingleValueKind<MeshProperty, Asset<Mesh>> {
public:
    static constexpr std::string_view KindName = "Mesh";
    // Also without an asset, so a new entry leaves the mesh alone.
    static inline const Asset<Mesh> Default;

    void Write(ThemeElement& item, const Look& look, const Asset<Mesh>& mesh) const;
};

class RendererProperty : public SingleValueKind<RendererProperty, bool> {
public:
    static constexpr std::string_view KindName = "Renderer";
    // A `bool` has no spare value for leaving the target as it is, so a new entry passes false to
    // `Write` like an authored one.
    static constexpr bool Default = false;

    void Write(ThemeElement& item, const Look& look, bool enabled) const;
};

// Four tables that make up one setting. They are applied as a whole, so each must have an entry
// for the theme and, if stateful, for the state.
class SizeProperty : public PropertyKind<SizeProperty> {
public:
    static constexpr std::string_view KindName = "Size";
    static constexpr int DefaultSize = 0;
    static constexpr bool DefaultAutoSize = false;
    static constexpr int DefaultMinSize = 0;
    static constexpr int DefaultMaxSize = 0;

    PropertyDictionary<int> Size;
    PropertyDictionary<bool> AutoSize;
    PropertyDictionary<int> MinSize;
    PropertyDictionary<int> MaxSize;
    // These twins are filled in place of the four plain tables when the property is stateful;
    // `InitDefaultValues` never fills both sets.
    StatefulTable<int> StatefulValuesSize;
    StatefulTable<bool> StatefulValuesAutoSize;
    StatefulTable<int> StatefulValuesMinSize;
    StatefulTable<int> StatefulValuesMaxSize;

    auto Tables()
    {
        // Three of the four values are `int`, so the compiler would not notice if "Size",
        // "MinSize" and "MaxSize" changed places. Their order has to follow `Write`, and the
        // numbers 0 to 3 are what the tools copy by: 2 reaches "MinSize".
        return std::tuple(PropertyTable<int>{"Size", Size, StatefulValuesSize, DefaultSize, 0},
                          PropertyTable<bool>{"AutoSize", AutoSize, StatefulValuesAutoSize, DefaultAutoSize, 1},
                          PropertyTable<int>{"MinSize", MinSize, StatefulValuesMinSize, DefaultMinSize, 2},
                          PropertyTable<int>{"MaxSize", MaxSize, StatefulValuesMaxSize, DefaultMaxSize, 3});
    }

    void Write(ThemeElement& item, const Look& look, int size, bool autoSize, int minSize, int maxSize) const;
};

// One sprite for each entry, held as a `Sprite` value and not through an `Asset` as meshes and
// materials are. New entries start as copies of the default-constructed one.
class SpriteProperty : public SingleValueKind<SpriteProperty, Sprite> {
public:
    static constexpr std::string_view KindName = "Sprite";
    static inline const Sprite Default;

    void Write(ThemeElement& item, const Look& look, const Sprite& sprite) const;
};

} // namespace Brevanto::Themes
