// The authored languages and their texts.

#pragma once

#include "engine/assets/asset.h"
#include "foundation/essentials/udictionary.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Quorrel::Localization {

/// The language in which every fallback ends.
inline constexpr std::string_view DefaultLanguageCode = "en";

/// One language's texts by the values of their keys. Authored with one element for each key, named like it.
struct LocalizationDictionaryData {
    Essentials::UDictionary<int32_t, std::string> Texts;

    void Describe(Fields& fields);
};

struct LocalizationData {
    /// A disabled language is neither applied nor listed.
    bool IsDisabled = false;
    bool IsRTL = false;
    /// In the language itself.
    std::string LanguageName;
    /// A font set of the font bundle; empty for the database's default.
    std::string FontAssetName;
    /// Characters that its fonts need beyond those of its texts. For authors only.
    std::string ExtraCharacters;
    /// The content path of its texts.
    std::string TextsPath;

    /// Read on first use, so that a run pays only for the languages that it shows.
    Asset<LocalizationDictionaryData> Data() const { return LoadAsset<LocalizationDictionaryData>(TextsPath); }

    void Describe(Fields& fields);
};

/// By lower-case code, in the order in which a list shows them.
using LocalizationDictionary = Essentials::UDictionary<std::string, LocalizationData>;

struct LocalizationDatabase {
    LocalizationDictionary Localizations;
    std::string FontBundleName;
    std::string DefaultFontData;

    /// The default language for a code that it lacks.
    const LocalizationData& GetLocalization(std::string_view code) const;

    void Describe(Fields& fields);
};

} // namespace Quorrel::Localization
