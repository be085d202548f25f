// A theme: its identity and its colours.

#pragma once

#include "engine/core/color.h"
#include "foundation/essentials/udictionary.h"

#include <cstdint>
#include <map>
#include <string>

namespace Brevanto::Themes {

/// A value is the CRC-32 of its name.
enum class ThemeColoursEnum : int32_t { None = 0, Month_Color = -835168267 };
NAME_ENUM(ThemeColoursEnum, None, Month_Color)

} // namespace Brevanto::Themes

struct Theme {
    /// A GUID. Save files hold it, so a shipped theme's never changes.
    std::string ID;
    std::string Name;
    /// The only place where a theme's colours are written: everything else names one of these roles.
    std::map<std::string, Color, std::less<>> Palette;
    /// By the names of `ThemeColoursEnum`.
    Quorrel::Essentials::UDictionary<std::string, Color> Colours;
    std::string Notes;

    void Create(std::string name);
    void Describe(Fields& fields);

    /// The colour of the role that the text under the cursor names.
    Color ReadRole(Fields& fields) const;
};
