/*
 * Builds the numbered ids of element ids and properties.
 */
#include "theming/data/theme_element_property.h"

#include <fmt/format.h>

namespace Brevanto::Themes {

std::string NumberedID(std::string_view prefix, int count)
{
    // Four digits are the minimum width: 12345 gives "ID_12345".
    return fmt::format("{}_{:04}", prefix, count);
}

} // namespace Brevanto::Themes
