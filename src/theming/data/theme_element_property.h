// The base of all themed properties: one aspect of an object's look, in every theme.

#pragma once

#include "engine/data/fields.h"

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Theme;

namespace Brevanto::Themes {

struct ThemeDatabase;
struct ThemeIDsDatabase;
struct StatefulIDsDatabase;
class ThemeElement;

/// The component that a property's value goes to.
enum class POSSIBLE_CLUSTERS : int32_t { None, ImageUI, Object3D, Template, SpriteRenderer, TextUI, TextWorld };
NAME_ENUM(POSSIBLE_CLUSTERS, None, ImageUI, Object3D, Template, SpriteRenderer, TextUI, TextWorld)

/// Which of a property's values is meant.
struct Look {
    const std::string& ThemeID;
    /// Null for the plain tables.
    const std::string* State = nullptr;
};

/// Some entries of a stateful table: one or all themes, in one or all states.
struct EntryChoice {
    std::string Theme;
    std::string State;
    bool AllThemes = false;
    bool AllStates = false;
};

/// "ID_0007".
std::string NumberedID(std::string_view prefix, int count);

class ThemeElementProperty {
public:
    virtual ~ThemeElementProperty() = default;

    std::string ID;
    /// Whether it uses its stateful tables or its plain ones.
    bool isStatefulID = false;
    /// Display state of the editing tools; the list has a flag for each theme.
    bool FoldoutBool = false;
    std::vector<bool> FoldoutBools;

    void Create(std::string_view prefix, int count) { ID = NumberedID(prefix, count); }

    virtual POSSIBLE_CLUSTERS Cluster() const { return POSSIBLE_CLUSTERS::None; }

    /// Gives a new property a default entry for each theme. A stateful one needs a `StatefulIDsDatabase`.
    virtual void InitDefaultValues(const ThemeDatabase& themesDatabase, const ThemeIDsDatabase* database) = 0;
    /// Gives each theme that lacks an entry that of `themeToDuplicate`.
    virtual void DuplicateProperty(const ThemeDatabase& themesDatabase, const std::string& themeToDuplicate,
                                   bool stateful) = 0;
    /// Brings the plain tables in step with the theme list.
    virtual void CheckThemesMatch(const ThemeDatabase& themesDatabase) = 0;
    /// Brings the stateful tables in step with the theme list and the state list.
    virtual void CheckThemesStatefulMatch(const ThemeDatabase& themesDatabase,
                                          const StatefulIDsDatabase& statefulDatabase) = 0;
    /// Hooks before storing and after loading.
    virtual void Serializable() = 0;
    virtual void Deserializable() = 0;
    virtual std::string GetExtensiveName() const { return {}; }

    /// Writes the value for `look` into the element's component; nothing when a table lacks the theme. Throws
    /// `std::out_of_range` when it lacks the state.
    virtual void ApplyTo(ThemeElement& /*item*/, const Look& /*look*/) {}
    /// Writes `value` into the stateful table that the tools know by the number `table`.
    virtual void SetStatefulEntries(int /*table*/, const std::any& /*value*/, const EntryChoice& /*choice*/) {}
    /// Reads the authored values under the cursor into the entries of these themes and states.
    virtual void ReadEntries(Fields& /*fields*/, const std::vector<const Theme*>& /*themes*/,
                             const std::vector<std::string>& /*states*/)
    {
    }
};

} // namespace Brevanto::Themes
