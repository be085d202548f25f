// What all kinds of themed property do alike, whatever their tables hold.

#pragma once

#include "theming/data/property_dictionary.h"
#include "theming/data/theme_element_property.h"

#include <string_view>
#include <tuple>

namespace Brevanto::Themes {

/// A view of one of a kind's tables, with its stateful twin.
template <typename T>
struct PropertyTable {
    /// The field that sets it in content.
    std::string_view Name;
    PropertyDictionary<T>& Plain;
    StatefulTable<T>& Stateful;
    const T& Default;
    /// The tools' number for the twin; -1 for one that they do not copy into.
    int Number;
};

/// `Kind` offers `Tables()`, a tuple of `PropertyTable`, and `Write(item, look, values...)` with a value of each.
template <typename Kind>
class PropertyKind : public ThemeElementProperty {
public:
    /// Whether a stateful property that is initialised without a state list is an error, or just stays empty.
    static constexpr bool NeedsStates = false;

    void InitDefaultValues(const ThemeDatabase& themesDatabase, const ThemeIDsDatabase* database) override;
    void DuplicateProperty(const ThemeDatabase& themesDatabase, const std::string& themeToDuplicate,
                           bool stateful) override;
    void CheckThemesMatch(const ThemeDatabase& themesDatabase) override;
    void CheckThemesStatefulMatch(const ThemeDatabase& themesDatabase,
                                  const StatefulIDsDatabase& statefulDatabase) override;
    void Serializable() override {}
    void Deserializable() override {}

    void ApplyTo(ThemeElement& item, const Look& look) override;
    void SetStatefulEntries(int table, const std::any& value, const EntryChoice& choice) override;
    void ReadEntries(Fields& fields, const std::vector<const Theme*>& themes,
                     const std::vector<std::string>& states) override;

private:
    template <typename Visitor>
    void ForEachTable(Visitor visit);
};

/// A kind with one table.
template <typename Kind, typename T>
class SingleValueKind : public PropertyKind<Kind> {
public:
    PropertyDictionary<T> Values;
    StatefulTable<T> StatefulValues;

    auto Tables() { return std::tuple(PropertyTable<T>{"Value", Values, StatefulValues, Kind::Default, 0}); }
};

} // namespace Brevanto::Themes
