/*
 * Gives new themes their identity and describes a theme's fields. Colours are authored as role
 * names, which ReadRole looks up in the theme's own palette.
 */
#include "theming/data/theme.h"

#include "engine/core/random.h"
#include "engine/data/encoding.h"

#include <fmt/format.h>

namespace {

std::string NewGuid()
{
    // Drawn in a statement of its own, which fixes the order of the two draws.
    const uint64_t high = Chance::Current().Next();
    return FormatGuid(high, Chance::Current().Next());
}

// Steps through the enumeration's names and takes those that are present; a colour left out keeps
// its entry as it was.
struct ColoursByRole {
    Theme& Owner;

    void Describe(Fields& fields)
    {
        for (const auto key : EnumValues<Brevanto::Themes::ThemeColoursEnum>()) {
            if (fields.EnterField(NameOf(key))) {
                Owner.Colours[NameOf(key)] = Owner.ReadRole(fields);
                fields.LeaveField();
            }
        }
    }
};

} // namespace

void Theme::Create(std::string name)
{
    ID = NewGuid();
    Name = std::move(name);
    Notes.clear();
}

void Theme::Describe(Fields& fields)
{
    ColoursByRole colours{*this};
    // Palette has to come before Colours, whose roles are looked up in it, and Name before both,
    // for the error message.
    fields("ID", ID)("Name", Name)("Palette", Palette)("Colours", colours)("Notes", Notes);
}

Color Theme::ReadRole(Fields& fields) const
{
    std::string role;
    fields.Scalar(role);
    const auto found = Palette.find(role);
    if (found == Palette.end())
        fields.Fail(fmt::format("the theme {} has no role \"{}\"", Name, role));
    return found->second;
}
