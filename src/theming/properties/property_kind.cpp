/*
 * Implements what the kinds of property share, by walking the table views that each kind returns
 * from `Tables()`. Entries are first made for the themes, and for the states if the property is
 * stateful; authored values are then read into them. To apply a look, one value is found in each
 * table and all of them go to the kind's `Write` together. The plain and the stateful tables are
 * separate, and `isStatefulID` or the caller decides which are used.
 */
#include "theming/properties/property_kind.h"

#include "engine/render/sorting.h"
#include "theming/editing/table_checks.h"
#include "theming/properties/property_kinds.h"

#include <stdexcept>

namespace Brevanto::Themes {
namespace {

/// A default for a new entry. Template records change, so they do not share theirs.
template <typename T>
T Fresh(const T& value)
{
    if constexpr (std::same_as<T, std::shared_ptr<TemplateProperty>>)
        return std::make_shared<TemplateProperty>();
    else
        return value;
}

/// Null when the table lacks the theme.
template <typename T>
const T* Find(const PropertyTable<T>& table, const Look& look)
{
    // A null state selects the plain table. In the stateful one a missing theme gives null, while
    // a missing state makes `At` throw.
    if (!look.State)
        return table.Plain.Find(look.ThemeID);
    const StatefulPropertyDictionary<T>* states = table.Stateful.Find(look.ThemeID);
    return states ? &states->At(*look.State) : nullptr;
}

// Reads each corner that is authored as a role of `theme`. A corner that is absent keeps the value
// it came with.
void ReadRoles(Fields& fields, const Theme& theme, TextGradient& gradient)
{
    const std::pair<std::string_view, Color*> corners[] = {{"TopLeft", &gradient.TopLeft},
                                                           {"TopRight", &gradient.TopRight},
                                                           {"BottomLeft", &gradient.BottomLeft},
                                                           {"BottomRight", &gradient.BottomRight}};
    fields.BeginRecord();
    for (const auto& [name, color] : corners) {
        if (fields.EnterField(name)) {
            *color = theme.ReadRole(fields);
            fields.LeaveField();
        }
    }
    fields.EndRecord();
}

/// Colours are authored as roles, and sorting layers by name.
template <typename T>
T ReadValue(Fields& fields, const PropertyTable<T>& table, const Theme& theme)
{
    T value{};
    if constexpr (std::same_as<T, int>) {
        // Of the tables of `int`, only the one named "Layer" is authored as a name; "Order" and
        // the sizes are read as numbers below.
        if (std::string name; table.Name == "Layer") {
            fields.Scalar(name);
            return SortingLayerId(name);
        }
    }
    if constexpr (std::same_as<T, Color>)
        value = theme.ReadRole(fields);
    else if constexpr (std::same_as<T, TextGradient>)
        ReadRoles(fields, theme, value);
    else
        Visit(fields, value);
    return value;
}

} // namespace

// Calls `visit` with each table view, in the order of `Tables()`. The views are temporaries that
// live until the walk ends, but they refer to the property's own dictionaries. That is why a
// visitor can change entries through a const view.
template <typename Kind>
template <typename Visitor>
void PropertyKind<Kind>::ForEachTable(Visitor visit)
{
    std::apply([&](const auto&... table) { (visit(table), ...); }, static_cast<Kind*>(this)->Tables());
}

template <typename Kind>
void PropertyKind<Kind>::InitDefaultValues(const ThemeDatabase& themesDatabase, const ThemeIDsDatabase* database)
{
    // The cast gives null both for a null database and for one without states.
    const auto* stateful = dynamic_cast<const StatefulIDsDatabase*>(database);
    // Decided before any entry is made. Without states, a stateful Color throws, while a stateful
    // Size returns with its tables and fold flags empty.
    if (isStatefulID && !stateful) {
        if (Kind::NeedsStates)
            throw std::invalid_argument("A stateful property needs the state list");
        return;
    }
    for (const Asset<Theme>& theme : themesDatabase.Values) {
        // One flag for each theme, however many tables the kind has: Size has four and still adds
        // one.
        FoldoutBools.push_back(false);
        ForEachTable([&](const auto& table) {
            if (!isStatefulID) {
                table.Plain.Add(theme->ID, Fresh(table.Default));
                return;
            }
            // Each theme gets its own row with an entry for each state, so two themes and three
            // states make six entries in each table.
            auto& states = table.Stateful.Add(theme->ID, {});
            for (const std::string& state : stateful->States)
                states.Add(state, Fresh(table.Default));
        });
    }
}

template <typename Kind>
void PropertyKind<Kind>::DuplicateProperty(const ThemeDatabase& themesDatabase, const std::string& themeToDuplicate,
                                           bool stateful)
{
    // All tables are checked before any is changed. Otherwise a kind with several tables could
    // throw halfway, with the first ones already filled.
    ForEachTable([&](const auto& table) {
        if (!(stateful ? table.Stateful.ContainsKey(themeToDuplicate) : table.Plain.ContainsKey(themeToDuplicate)))
            throw std::out_of_range("There is no entry to duplicate for " + themeToDuplicate);
    });
    // The source theme's entry serves as the default for themes that lack one, so the new theme
    // must already be in the list. Stale themes are removed by the same calls.
    ForEachTable([&](const auto& table) {
        if (stateful)
            ThemeHelper::CheckPropertiesThemes(themesDatabase, table.Stateful, table.Stateful.At(themeToDuplicate));
        else
            ThemeHelper::CheckPropertiesThemes(themesDatabase, table.Plain, table.Plain.At(themeToDuplicate));
    });
}

template <typename Kind>
void PropertyKind<Kind>::CheckThemesMatch(const ThemeDatabase& themesDatabase)
{
    ForEachTable([&](const auto& table) {
        ThemeHelper::CheckPropertiesThemes(themesDatabase, table.Plain, Fresh(table.Default));
    });
}

// Two defaults are needed: a single value for a state that an existing row lacks, and a full row
// for a theme that has none.
template <typename Kind>
void PropertyKind<Kind>::CheckThemesStatefulMatch(const ThemeDatabase& themesDatabase,
                                                  const StatefulIDsDatabase& statefulDatabase)
{
    ForEachTable([&](const auto& table) {
        ThemeHelper::CheckPropertiesStates(themesDatabase, statefulDatabase, table.Stateful, Fresh(table.Default),
                                           ThemeHelper::GetDefaultStateArray(statefulDatabase, Fresh(table.Default)));
    });
}

template <typename Kind>
void PropertyKind<Kind>::ApplyTo(ThemeElement& item, const Look& look)
{
    Kind& self = static_cast<Kind&>(*this);
    // Takes one pointer for each table. A single null skips `Write` altogether, so a Size without
    // an entry in "MaxSize" does not write its other three values either.
    const auto write = [&](const auto*... value) {
        if ((value && ...))
            self.Write(item, look, *value...);
    };
    // The values arrive in the order of `Tables()`, which must therefore match the parameters of
    // `Write`. All are looked up before `write` runs, so a missing state throws before anything is
    // written.
    std::apply([&](const auto&... table) { write(Find(table, look)...); }, self.Tables());
}

template <typename Kind>
void PropertyKind<Kind>::SetStatefulEntries(int number, const std::any& value, const EntryChoice& choice)
{
    ForEachTable([&](const auto& table) {
        // The second test keeps the tables numbered -1 out of reach even when the caller passes
        // -1. For Size, number 1 selects "AutoSize".
        if (table.Number == number && number >= 0) {
            ThemeHelper::ApplyValueHelper(table.Stateful, value, choice.Theme, choice.State, choice.AllThemes,
                                          choice.AllStates);
        }
    });
}

template <typename Kind>
void PropertyKind<Kind>::ReadEntries(Fields& fields, const std::vector<const Theme*>& themes,
                                     const std::vector<std::string>& states)
{
    ForEachTable([&](const auto& table) {
        // A field that is not authored leaves its table as it was.
        if (!fields.EnterField(table.Name))
            return;
        for (const Theme* theme : themes) {
            // Read again for each theme, because the same role can stand for a different colour in
            // each.
            const auto value = ReadValue(fields, table, *theme);
            // `At` addresses entries that must exist already, so `InitDefaultValues` has to come
            // first. A stateful property leaves its plain table alone.
            if (!isStatefulID)
                table.Plain.At(theme->ID) = value;
            for (const std::string& state : states)
                table.Stateful.At(theme->ID).At(state) = value;
        }
        fields.LeaveField();
    });
}

// The member bodies are visible only in this source file, so each kind has to be instantiated
// here. A new kind without its line would fail to link.
template class PropertyKind<ColorProperty>;
template class PropertyKind<FontProperty>;
template class PropertyKind<SceneObjectProperty>;
template class PropertyKind<GradientProperty>;
template class PropertyKind<LayerProperty>;
template class PropertyKind<MaterialProperty>;
template class PropertyKind<MeshProperty>;
template class PropertyKind<RendererProperty>;
template class PropertyKind<SizeProperty>;
template class PropertyKind<SpriteProperty>;

} // namespace Brevanto::Themes
