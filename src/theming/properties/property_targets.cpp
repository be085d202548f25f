/*
 * Turns names into theme properties through one constant table of target classes. A lookup by
 * class name and one by extensive name share the same search and differ only in which name
 * function they compare with. The list of names is read off that table too, so a class added there
 * becomes known to both lookups and to the list.
 */
#include "theming/properties/property_targets.h"

#include "engine/core/log.h"

#include <algorithm>
#include <array>

namespace Brevanto::Themes {
namespace {

// Holds functions rather than strings, because the names are formatted at run time and the table
// is a constant.
struct Registration {
    std::string (*ExtensiveName)();
    std::string (*ClassName)();
    std::shared_ptr<ThemeElementProperty> (*Make)();
};

template <typename Target>
std::shared_ptr<ThemeElementProperty> Make()
{
    return std::make_shared<Target>();
}

// The array's length is deduced from the number of targets given, so there is no count to keep in
// step.
template <typename... Targets>
constexpr std::array RegistrationsOf{Registration{Targets::ExtensiveName, Targets::ClassName, Make<Targets>}...};

constexpr auto Registry =
    RegistrationsOf<ImageUIColorProperty, ImageUIMaterialProperty, ImageUISpriteProperty, Object3DMaterialProperty,
                    Object3DMeshProperty, Object3DRendererProperty, TemplateSceneObjectProperty,
                    SpriteRendererColorProperty, SpriteRendererLayerProperty, SpriteRendererMaterialProperty,
                    SpriteRendererSpriteProperty, TextUIColorProperty, TextUIFontProperty, TextUIGradientProperty,
                    TextUISizeProperty, TextWorldColorProperty, TextWorldFontProperty, TextWorldGradientProperty,
                    TextWorldLayerProperty, TextWorldSizeProperty>;

// `nameOf` picks the member to compare with. Names are built anew for each entry tried, and the
// match is exact, case included.
std::shared_ptr<ThemeElementProperty> MakeBy(std::string (*Registration::*nameOf)(), std::string_view name)
{
    const auto found =
        std::ranges::find_if(Registry, [&](const Registration& entry) { return (entry.*nameOf)() == name; });
    return found == Registry.end() ? nullptr : found->Make();
}

} // namespace

std::shared_ptr<ThemeElementProperty> MakePropertyTarget(std::string_view className)
{
    return MakeBy(&Registration::ClassName, className);
}

std::vector<std::string> Constants::AllProperties()
{
    std::vector<std::string> names;
    for (const Registration& entry : Registry)
        names.push_back(entry.ExtensiveName());
    return names;
}

std::shared_ptr<ThemeElementProperty> Constants::PropertyCorrespondence(std::string_view property)
{
    return MakeBy(&Registration::ExtensiveName, property);
}

std::string Constants::PropertyInverseCorrespondence(const ThemeElementProperty& property)
{
    std::string name = property.GetExtensiveName();
    LogInfo(name);
    return name;
}

} // namespace Brevanto::Themes
