/*
 * Finds element ids by name and makes those that are named after a palette role. The constructor
 * indexes the ids of both databases; FindID looks there first and otherwise has MakeRoleID build
 * an id from a prefix and a role, which it then stores for later calls. The catalog also supplies
 * the first theme's id as a fallback for unknown ones.
 */
#include "theming/data/theme_catalog.h"

#include "engine/core/statics.h"
#include "theming/properties/property_targets.h"

#include <algorithm>

namespace Brevanto::Themes {
namespace {

using ColorsByTheme = PropertyDictionary<Color>;

template <typename Target>
std::shared_ptr<ThemeElementProperty> Colored(const ColorsByTheme& colors)
{
    auto property = std::make_shared<Target>();
    property->Values = colors;
    return property;
}

/// A mesh takes its colour from its material.
std::shared_ptr<ThemeElementProperty> Coated(const ColorsByTheme& colors)
{
    auto property = std::make_shared<Object3DMaterialProperty>();
    // Each theme gets a material of its own, so setting one theme's colour leaves the others
    // alone.
    for (const auto& [theme, color] : colors)
        property->Values.Add(theme, std::make_shared<Material>())->Colors["_Color"] = color;
    return property;
}

struct RoleTarget {
    std::string_view Prefix;
    std::shared_ptr<ThemeElementProperty> (*Make)(const ColorsByTheme& colors);
};

// None of these prefixes begins another, so their order does not affect which one matches.
constexpr RoleTarget RoleTargets[] = {
    {"image/", Colored<ImageUIColorProperty>},
    {"text/", Colored<TextUIColorProperty>},
    {"sprite/", Colored<SpriteRendererColorProperty>},
    {"world_text/", Colored<TextWorldColorProperty>},
    {"mesh/", Coated},
};

} // namespace

ThemeCatalog::ThemeCatalog()
    : Themes_(LoadAsset<ThemeDatabase>("themes/database")), PlainIDs_(LoadAsset<ThemeIDsDatabase>("themes/ids"))
{
    const Asset<StatefulIDsDatabase> stateful = LoadAsset<StatefulIDsDatabase>("themes/stateful_ids");
    for (const auto* ids : {&PlainIDs_->IDs, &stateful->IDs}) {
        for (const auto& id : *ids)
            ByName_.emplace(id->Name, id);
    }
    // Without themes or states the matching fallback keeps its initial value.
    if (!Themes_->Values.empty())
        FirstThemeID_ = Themes_->Values.front()->ID;
    if (!stateful->States.empty())
        FirstState_ = stateful->States.front();
}

ThemeCatalog& ThemeCatalog::Get()
{
    return Static<ThemeCatalog>();
}

std::shared_ptr<ThemeElementID> ThemeCatalog::FindID(std::string_view name)
{
    if (const auto found = ByName_.find(name); found != ByName_.end())
        return found->second;
    std::shared_ptr<ThemeElementID> id = MakeRoleID(name);
    if (id) {
        // The new id joins the plain database as well as the index, so it is listed with the
        // authored ids and built just once. A failed name is not remembered and is tried again on
        // the next call.
        PlainIDs_->AddID(id);
        ByName_.emplace(name, id);
    }
    return id;
}

// The result refers to a string held by the theme or the catalog, not to the argument.
const std::string& ThemeCatalog::ThemeIDOrFirst(std::string_view id) const
{
    const auto found = std::ranges::find(Themes_->Values, id, &Theme::ID);
    return found == Themes_->Values.end() ? FirstThemeID_ : (*found)->ID;
}

// "text/page" splits into the prefix "text/" and the role "page", and the property gets the "page"
// colour of each theme under that theme's id.
std::shared_ptr<ThemeElementID> ThemeCatalog::MakeRoleID(std::string_view name) const
{
    const auto target = std::ranges::find_if(
        RoleTargets, [&](const RoleTarget& candidate) { return name.starts_with(candidate.Prefix); });
    if (target == std::end(RoleTargets))
        return nullptr;
    ColorsByTheme colors;
    for (const Asset<Theme>& theme : Themes_->Values) {
        const std::optional<Color> color = RoleColor(*theme, name.substr(target->Prefix.size()));
        // One theme without the role rejects the whole name, so an id is not made with a gap for
        // that theme.
        if (!color)
            return nullptr;
        colors.Add(theme->ID, *color);
    }
    auto id = std::make_shared<ThemeElementID>();
    id->Name = name;
    id->AddProperty(target->Make(colors));
    return id;
}

std::optional<Color> ThemeCatalog::RoleColor(const Theme& theme, std::string_view role) const
{
    // "Dark.page" is that theme's colour whichever theme is current, for previews.
    if (const size_t dot = role.find('.'); dot != std::string_view::npos) {
        // Themes are matched by Name here, not by ID. For "Dark.page" the search is for "Dark",
        // and the call then repeats with that theme and "page", so the theme passed in no longer
        // matters. An unknown theme name gives no colour.
        const auto named = std::ranges::find(Themes_->Values, role.substr(0, dot), &Theme::Name);
        return named == Themes_->Values.end() ? std::nullopt : RoleColor(**named, role.substr(dot + 1));
    }
    const auto found = theme.Palette.find(role);
    return found == theme.Palette.end() ? std::nullopt : std::optional(found->second);
}

} // namespace Brevanto::Themes
