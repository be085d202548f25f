/*
 * Holds the built-in names of languages and fills them in wherever a dictionary lacks them.
 */
#include "foundation/localization/language_names.h"

namespace Quorrel::Localization {

namespace {

// "ja" and "jp" both lead to the same name, so either code is found.
constexpr std::pair<const char*, const char*> KnownNames[] = {
    {"ar", "العربية"},   {"cs", "Česky"},     {"de", "Deutsch"},
    {"en", "English"},   {"es", "Español"},   {"fr", "Français"},
    {"hi", "हिन्दी"},     {"hu", "Magyar"},    {"id", "Indonesia"},
    {"it", "Italiano"},  {"ja", "日本語"},    {"jp", "日本語"},
    {"ko", "한국어"},    {"ms", "Melayu"},    {"nl", "Nederlands"},
    {"pl", "Polski"},    {"pt", "Português"}, {"pt-br", "Português (BR)"},
    {"ro", "Română"},    {"ru", "Русский"},   {"sv", "Svenska"},
    {"th", "ไทย"},       {"tr", "Türkçe"},    {"uk", "Українська"},
    {"zh-hans", "中文"},
};

} // namespace

void LanguageNames::AddElement(const std::string& code, std::string name)
{
    // Only missing codes are added. This lets names read from content win, and lets the known
    // names be added again after a read.
    if (!Names.ContainsKey(code))
        Names.Add(code, std::move(name));
}

void LanguageNames::AddKnownNames()
{
    for (const auto& [code, name] : KnownNames)
        AddElement(code, name);
}

} // namespace Quorrel::Localization
