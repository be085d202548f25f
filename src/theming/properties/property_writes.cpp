// How each kind's values reach the components of a themed object.

#include "theming/properties/property_kinds.h"
#include "theming/theme_helper.h"
#include "theming/theme_manager.h"

namespace Brevanto::Themes {
namespace {

using Clusters = std::initializer_list<POSSIBLE_CLUSTERS>;
using enum POSSIBLE_CLUSTERS;

// The check comes first because it warns of a missing component, which a bare `Get` result would
// not show here.
template <typename T>
T* Checked(ThemeElement& item)
{
    return ThemeHelper::CheckIfValidComponent<T>(item) ? item.Object().Get<T>() : nullptr;
}

/// The component of the property's cluster. Null when that is none of `fitting`, or the object lacks it.
template <typename T>
T* TargetOf(const ThemeElementProperty& property, ThemeElement& item, Clusters fitting)
{
    // Tested before the lookup, so a cluster that does not fit is passed over without a warning
    // about a missing component.
    if (std::ranges::count(fitting, property.Cluster()) == 0)
        return nullptr;
    const auto find = [&]() -> Graphic* {
        switch (property.Cluster()) {
        case ImageUI: return Checked<Image>(item);
        case Object3D: return Checked<MeshRenderer>(item);
        case SpriteRenderer: return Checked<Engine::SpriteRenderer>(item);
        case TextUI: return Checked<Label>(item);
        case TextWorld: return Checked<WorldLabel>(item);
        default: return nullptr;
        }
    };
    // The cast is unchecked: `fitting` may list only clusters whose component in the switch above
    // is a `T`. `SpriteGraphic`, for one, is asked for with ImageUI and SpriteRenderer alone.
    return static_cast<T*>(find());
}

TextGraphic* TextOf(const ThemeElementProperty& property, ThemeElement& item)
{
    return TargetOf<TextGraphic>(property, item, {TextUI, TextWorld});
}

} // namespace

// The marker colour leaves the graphic as it is, and returns before the lookup could warn.
void ColorProperty::Write(ThemeElement& item, const Look&, Color color) const
{
    if (color == UnchangedColor)
        return;
    if (auto* graphic = TargetOf<Graphic>(*this, item, {ImageUI, SpriteRenderer, TextUI, TextWorld}))
        graphic->SetColor(color);
}

// Font and material are independent: an empty one is skipped and the text keeps what it has.
void FontProperty::Write(ThemeElement& item, const Look&, const Asset<Engine::Font>& font,
                         const Asset<Engine::Material>& material) const
{
    TextGraphic* text = TextOf(*this, item);
    if (text && font)
        text->SetFont(font);
    if (text && material)
        text->SetMaterial(material);
}

// Turns the gradient on even when neither value is set, and never turns it off. The corners go in
// after the preset, so with both given they are the last to be written.
void GradientProperty::Write(ThemeElement& item, const Look&, const Asset<TextGradient>& preset,
                             const TextGradient& corners) const
{
    TextGraphic* text = TextOf(*this, item);
    if (!text)
        return;
    text->SetGradientEnabled(true);
    if (preset)
        text->SetGradientPreset(preset);
    if (corners != DefaultColor)
        text->SetGradient(corners);
}

void LayerProperty::Write(ThemeElement& item, const Look&, int layer, int order) const
{
    // A layer of -1 is passed on, but the graphic's own order stays: with order 5 given and 2
    // present, it gets {-1, 2}.
    if (auto* graphic = TargetOf<Graphic>(*this, item, {SpriteRenderer, TextWorld}))
        graphic->SetSorting({layer, layer == -1 ? graphic->GetSorting().Order : order});
}

void MaterialProperty::Write(ThemeElement& item, const Look& look, Asset<Material> material) const
{
    // The remote config is asked before the empty check, so it can supply a material where the
    // property has none. Without a manager or a replacement, the property's own stands.
    if (const ThemeRemoteConfig* config = Sudoku::ThemeManager::RemoteConfig())
        material = config->SetMaterial(material, look.ThemeID).value_or(material);
    if (!material)
        return;
    if (auto* graphic = TargetOf<Graphic>(*this, item, {ImageUI, Object3D, SpriteRenderer}))
        graphic->SetMaterial(std::move(material));
}

void MeshProperty::Write(ThemeElement& item, const Look&, const Asset<Mesh>& mesh) const
{
    // An empty mesh skips the lookup, and with it the warning.
    if (auto* renderer = mesh ? TargetOf<MeshRenderer>(*this, item, {Object3D}) : nullptr)
        renderer->SetMesh(mesh);
}

// Does not use `TargetOf`, which would accept only a `MeshRenderer` for Object3D. Both values of
// `enabled` are written; none stands for "unchanged".
void RendererProperty::Write(ThemeElement& item, const Look&, bool enabled) const
{
    // Whatever draws the object is its renderer, be it a mesh, a sprite or a text.
    if (Graphic* renderer = Cluster() == Object3D ? Checked<Graphic>(item) : nullptr)
        renderer->SetEnabled(enabled);
}

void SizeProperty::Write(ThemeElement& item, const Look&, int size, bool autoSize, int minSize, int maxSize) const
{
    // Zero means "not set". Size 24 without auto size gives a fixed 24, and size 0 with auto size
    // from 10 to 40 gives that range. Size 0 with a range from 0 to 40 writes nothing.
    const bool hasRange = autoSize && minSize != 0 && maxSize != 0;
    TextGraphic* text = size != 0 || hasRange ? TextOf(*this, item) : nullptr;
    if (!text)
        return;
    text->SetAutoSize(autoSize);
    // The fixed branch never sees a size of 0, since without auto size only a nonzero size gets
    // this far.
    if (autoSize)
        text->SetAutoSizeRange(static_cast<float>(minSize), static_cast<float>(maxSize));
    else
        text->SetFontSize(static_cast<float>(size));
}

void SpriteProperty::Write(ThemeElement& item, const Look&, const Sprite& sprite) const
{
    if (auto* graphic = sprite ? TargetOf<SpriteGraphic>(*this, item, {ImageUI, SpriteRenderer}) : nullptr)
        graphic->SetSprite(sprite);
}

} // namespace Brevanto::Themes
