/*
 * Writes the families of a font as one text with commas, and on reading splits it, trims the names
 * and drops blank ones.
 */
#include "engine/render/typesetter.h"

#include "engine/data/strings.h"

inline namespace Engine {

void Font::Describe(Fields& fields)
{
    std::string list = Join(Families, ", ");
    fields("Families", list)("Weight", Weight);
    if (!fields.IsReading())
        return;
    Families.clear();
    for (const std::string& family : Split(list, ',')) {
        if (!Trim(family).empty())
            Families.emplace_back(Trim(family));
    }
}

} // namespace Engine
