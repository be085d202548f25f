/*
 * Reads the authored languages and texts, and finds a language by its code.
 */
#include "foundation/localization/localization_database.h"

#include "engine/data/strings.h"
#include "foundation/localization/keys.h"

namespace Quorrel::Localization {

void LocalizationDictionaryData::Describe(Fields& fields)
{
    // The stored names decide which texts exist. Each is hashed exactly as the enumeration hashes
    // its members, so a text is later found by the key's number.
    for (const std::string& key : fields.StoredNames())
        fields(key, Texts[KeyValue(key)]);
}

void LocalizationData::Describe(Fields& fields)
{
    fields("IsDisabled", IsDisabled)("IsRTL", IsRTL)("LanguageName", LanguageName);
    fields("FontAssetName", FontAssetName)("ExtraCharacters", ExtraCharacters)("_Data", TextsPath);
}

const LocalizationData& LocalizationDatabase::GetLocalization(std::string_view code) const
{
    const LocalizationData* language = Localizations.Find(AsciiLower(code));
    // A disabled language is returned like any other. The default language must exist, or this
    // lookup throws.
    return language ? *language : Localizations.At(std::string(DefaultLanguageCode));
}

void LocalizationDatabase::Describe(Fields& fields)
{
    fields("Localizations", Localizations)("FontBundleName", FontBundleName)("DefaultFontData", DefaultFontData);
}

} // namespace Quorrel::Localization
