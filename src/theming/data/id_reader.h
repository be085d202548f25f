// Turns the short authored form of element ids into their complete tables.

#pragma once

#include "engine/data/fields.h"

namespace Brevanto::Themes {

struct ThemeIDsDatabase;

/// Reads the fields `Themes` and `_IDs` of the record under the cursor.
void ReadElementIDs(Fields& fields, ThemeIDsDatabase& database);

} // namespace Brevanto::Themes
