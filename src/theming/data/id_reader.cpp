/*
 * Reads authored element ids, in which patterns stand for whole groups of themes and states, and
 * adds them to a database. ReadElementIDs first loads the theme database, then lets an IDReader
 * build each id from its properties. Each property is filled by one or more cases, and ReadChoice
 * expands a case's patterns into the themes and states it covers.
 */
#include "theming/data/id_reader.h"

#include "theming/data/ids_databases.h"
#include "theming/data/theme_database.h"
#include "theming/properties/property_targets.h"

#include <fmt/format.h>

#include <algorithm>

namespace Brevanto::Themes {
namespace {

/// A star at either end of the pattern stands for any text.
bool Matches(std::string_view pattern, std::string_view name)
{
    // "*Dark" picks "BlueDark", and a lone "*" leaves an empty ending, which fits every name. The
    // leading star is tested first, so a second star at the end is then plain text.
    if (pattern.starts_with('*'))
        return name.ends_with(pattern.substr(1));
    if (pattern.ends_with('*'))
        return name.starts_with(pattern.substr(0, pattern.size() - 1));
    return name == pattern;
}

/// The items that the patterns of a field pick; all of them when the field is left out.
template <typename Item, typename NameOfItem>
std::vector<Item> ReadChoice(Fields& fields, std::string_view field, std::vector<Item> items, NameOfItem nameOf)
{
    std::vector<std::string> patterns;
    fields(field, patterns);
    std::vector<Item> chosen;
    for (const std::string& pattern : patterns) {
        // The size shows whether this pattern added anything, so a misspelt name fails instead of
        // passing unnoticed.
        const size_t before = chosen.size();
        std::ranges::copy_if(items, std::back_inserter(chosen),
                             [&](const Item& item) { return Matches(pattern, std::invoke(nameOf, item)); });
        if (chosen.size() == before)
            fields.Fail(fmt::format("\"{}\" is none of the {}", pattern, field));
    }
    // An empty list counts as left out. An item that two patterns pick appears twice, in the order
    // of the patterns.
    return patterns.empty() ? items : chosen;
}

/// Calls `read` inside each record of a list.
void ReadEach(Fields& fields, std::string_view list, const std::function<void()>& read)
{
    if (!fields.EnterField(list))
        return;
    // Each Enter and Begin needs its Leave and End, so that the cursor is back at the outer record
    // for the next field.
    for (size_t index = 0, count = fields.BeginList(0); index < count; ++index) {
        fields.EnterItem(index);
        fields.BeginRecord();
        read();
        fields.EndRecord();
        fields.LeaveItem();
    }
    fields.EndList();
    fields.LeaveField();
}

// Stateful_ is null for a plain database, and that decides whether ids and properties are marked
// stateful and whether there are states to choose from.
class IDReader {
public:
    IDReader(Fields& fields, const ThemeDatabase& themes, const ThemeIDsDatabase& database)
        : Fields_(fields), Themes_(themes), Stateful_(dynamic_cast<const StatefulIDsDatabase*>(&database))
    {
    }

    std::shared_ptr<ThemeElementID> ReadID()
    {
        auto id = std::make_shared<ThemeElementID>();
        id->IsStatefulID = Stateful_ != nullptr;
        Fields_("Name", id->Name);
        ReadEach(Fields_, "Properties", [&] { id->AddProperty(ReadProperty()); });
        return id;
    }

private:
    std::shared_ptr<ThemeElementProperty> ReadProperty()
    {
        std::shared_ptr<ThemeElementProperty> property = MakePropertyTarget(AuthoredElementName(Fields_));
        if (!property)
            Fields_.Fail("unknown property");
        property->isStatefulID = Stateful_ != nullptr;
        // Defaults go in first, then the property's own record as the general case, then each
        // "Except" record with its own choice of themes and states.
        property->InitDefaultValues(Themes_, Stateful_);
        ReadCase(*property);
        ReadEach(Fields_, "Except", [&] { ReadCase(*property); });
        property->Deserializable();
        return property;
    }

    void ReadCase(ThemeElementProperty& property)
    {
        std::vector<const Theme*> themes;
        for (const Asset<Theme>& theme : Themes_.Values)
            themes.push_back(theme.get());
        // A plain database offers no states, so a "States" field that names one fails there. In a
        // stateful one, "Themes" with only "Dark" and no "States" covers Dark in all states.
        const std::vector<std::string> states = Stateful_ ? Stateful_->States : std::vector<std::string>();
        property.ReadEntries(Fields_, ReadChoice(Fields_, "Themes", themes, &Theme::Name),
                             ReadChoice(Fields_, "States", states, std::identity()));
    }

    Fields& Fields_;
    const ThemeDatabase& Themes_;
    const StatefulIDsDatabase* Stateful_;
};

} // namespace

void ReadElementIDs(Fields& fields, ThemeIDsDatabase& database)
{
    Asset<ThemeDatabase> themes;
    fields("Themes", themes);
    if (!themes)
        fields.Fail("the ids need their \"Themes\"");
    // The reader holds only a reference to the theme database, so the local handle has to last
    // until the ids are read.
    IDReader reader(fields, *themes, database);
    ReadEach(fields, "_IDs", [&] { database.AddID(reader.ReadID()); });
}

} // namespace Brevanto::Themes
