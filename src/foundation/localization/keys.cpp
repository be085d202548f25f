/*
 * Builds the table that links the localization keys with their names.
 */
#include "foundation/localization/keys.h"

namespace Quorrel::Localization {

const EnumTable& EnumTableOf(LocalizationKeyEnum)
{
    // Names and values expand from the same list in the same order, which keeps each name beside
    // its own value.
    static constexpr std::string_view Names = "None"
#define TEXT_KEY(Name) ", " #Name
#include "foundation/localization/localization_keys.inc"
#undef TEXT_KEY
        ;

    static constexpr std::initializer_list<LocalizationKeyEnum> Values = {
        LocalizationKeyEnum::None,
#define TEXT_KEY(Name) LocalizationKeyEnum::Name,
#include "foundation/localization/localization_keys.inc"
#undef TEXT_KEY
    };

    static const EnumTable table(Names, Values);
    return table;
}

} // namespace Quorrel::Localization
