// The twenty pairings of a kind with a component: the classes that element ids hold.

#pragma once

#include "theming/properties/property_kinds.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace Brevanto::Themes {

template <typename Kind, POSSIBLE_CLUSTERS Where>
class PropertyTarget final : public Kind {
public:
    /// The name in the editing tools, as "TextUI/Color (TextUI)".
    static std::string ExtensiveName() { return fmt::format("{0}/{1} ({0})", NameOf(Where), Kind::KindName); }
    /// The name in content, as "TextUIColorProperty".
    static std::string ClassName() { return fmt::format("{}{}Property", NameOf(Where), Kind::KindName); }

    POSSIBLE_CLUSTERS Cluster() const override { return Where; }
    std::string GetExtensiveName() const override { return ExtensiveName(); }
};

using ImageUIColorProperty = PropertyTarget<ColorProperty, POSSIBLE_CLUSTERS::ImageUI>;
using ImageUIMaterialProperty = PropertyTarget<MaterialProperty, POSSIBLE_CLUSTERS::ImageUI>;
using ImageUISpriteProperty = PropertyTarget<SpriteProperty, POSSIBLE_CLUSTERS::ImageUI>;
using Object3DMaterialProperty = PropertyTarget<MaterialProperty, POSSIBLE_CLUSTERS::Object3D>;
using Object3DMeshProperty = PropertyTarget<MeshProperty, POSSIBLE_CLUSTERS::Object3D>;
using Object3DRendererProperty = PropertyTarget<RendererProperty, POSSIBLE_CLUSTERS::Object3D>;
using TemplateSceneObjectProperty = PropertyTarget<SceneObjectProperty, POSSIBLE_CLUSTERS::Template>;
using SpriteRendererColorProperty = PropertyTarget<ColorProperty, POSSIBLE_CLUSTERS::SpriteRenderer>;
using SpriteRendererLayerProperty = PropertyTarget<LayerProperty, POSSIBLE_CLUSTERS::SpriteRenderer>;
using SpriteRendererMaterialProperty = PropertyTarget<MaterialProperty, POSSIBLE_CLUSTERS::SpriteRenderer>;
using SpriteRendererSpriteProperty = PropertyTarget<SpriteProperty, POSSIBLE_CLUSTERS::SpriteRenderer>;
using TextUIColorProperty = PropertyTarget<ColorProperty, POSSIBLE_CLUSTERS::TextUI>;
using TextUIFontProperty = PropertyTarget<FontProperty, POSSIBLE_CLUSTERS::TextUI>;
using TextUIGradientProperty = PropertyTarget<GradientProperty, POSSIBLE_CLUSTERS::TextUI>;
using TextUISizeProperty = PropertyTarget<SizeProperty, POSSIBLE_CLUSTERS::TextUI>;
using TextWorldColorProperty = PropertyTarget<ColorProperty, POSSIBLE_CLUSTERS::TextWorld>;
using TextWorldFontProperty = PropertyTarget<FontProperty, POSSIBLE_CLUSTERS::TextWorld>;
using TextWorldGradientProperty = PropertyTarget<GradientProperty, POSSIBLE_CLUSTERS::TextWorld>;
using TextWorldLayerProperty = PropertyTarget<LayerProperty, POSSIBLE_CLUSTERS::TextWorld>;
using TextWorldSizeProperty = PropertyTarget<SizeProperty, POSSIBLE_CLUSTERS::TextWorld>;

/// Null for a name that is no target's `ClassName`.
std::shared_ptr<ThemeElementProperty> MakePropertyTarget(std::string_view className);

/// The targets by their extensive names, for the editing tools.
namespace Constants {

std::vector<std::string> AllProperties();
/// A new target; null for any other text.
std::shared_ptr<ThemeElementProperty> PropertyCorrespondence(std::string_view property);
/// Also logs the name.
std::string PropertyInverseCorrespondence(const ThemeElementProperty& property);

} // namespace Constants
} // namespace Brevanto::Themes
