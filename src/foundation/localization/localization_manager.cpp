/*
 * Holds the current language and answers texts, fonts, direction and culture for it.
 * Initialization makes sure of a database and then applies the default language; each later change
 * replaces the whole state and only then tells the listeners. Texts are looked up by the number
 * hashed from their key, and a missing one is answered by the key in brackets.
 */
#include "foundation/localization/localization_manager.h"

#include "engine/core/log.h"
#include "engine/data/content.h"
#include "engine/data/strings.h"
#include "engine/ui/layout.h"
#include "foundation/essentials/asset_bundle_manager.h"
#include "platform/locale.h"

#include <fmt/format.h>

namespace Quorrel::Localization {

REGISTER_COMPONENT(LocalizationManager);

void LocalizationManager::Describe(Fields& fields)
{
    fields("_Database", Database_);
}

void LocalizationManager::Initialize()
{
    SceneSingleton::Initialize();
    if (!Database_)
        Database_ = LoadAsset<LocalizationDatabase>("languages/database");
    // The database has to be in place by now, because the change reads it. A code that is still
    // empty selects the default language.
    ChangeLanguage(CurrentLanguageCode_);
}

void LocalizationManager::ChangeLanguage(std::string_view languageCode)
{
    if (languageCode.empty())
        languageCode = DefaultLanguageCode;
    // The comparison comes before lower-casing, so with "en" current, "EN" goes on and applies the
    // language again.
    if (languageCode == CurrentLanguageCode_)
        return;

    // The support check looks the code up exactly as given, and the database is keyed in lower
    // case.
    std::string code = AsciiLower(languageCode);
    if (!IsLanguageSupported(code))
        code = DefaultLanguageCode;
    const LocalizationData& language = Database_->GetLocalization(code);

    // Loading the texts comes before any member changes, so if it throws, the former language
    // stays whole.
    CurrentTexts_ = language.Data();
    // The pointer leads into the database, which this manager holds on to.
    CurrentData_ = &language;
    CurrentLanguageCode_ = std::move(code);
    CurrentLanguageName_ = language.LanguageName;
    CurrentFontData_ = LoadFontData(language);
    // The cached culture belongs to the former language; the next request for one looks it up
    // anew.
    Culture_ = nullptr;
    SetRowsRunRightToLeft(language.IsRTL);
    // Listeners read the texts, fonts and direction back from here, so they are told last.
    OnLanguageChange_.Raise();
}

Asset<FontData> LocalizationManager::CurrentFontData()
{
    // Asking for the fonts does not create a manager where there is none.
    return HasInstance() ? Instance()->CurrentFontData_ : nullptr;
}

bool LocalizationManager::IsLanguageRTL() const
{
    return CurrentData_ && CurrentData_->IsRTL;
}

const Platform::Culture& LocalizationManager::GetCulture()
{
    Platform::Locale& locale = Platform::Locale::Current();
    if (!Culture_)
        Culture_ = locale.FindCulture(CurrentLanguageCode_);
    // A culture that was not found is not remembered, so the search repeats at each call.
    return Culture_ ? *Culture_ : locale.InvariantCulture();
}

std::string LocalizationManager::GetTextValue(LocalizationKeyEnum key) const
{
    const std::string* text = FindText(static_cast<int32_t>(key));
    return text && !text->empty() ? *text : fmt::format("[{}]", NameOf(key));
}

std::string LocalizationManager::GetTextValue(std::string_view key) const
{
    const std::string* text = FindText(KeyValue(key));
    return text ? *text : fmt::format("[{}]", key);
}

Asset<FontData> LocalizationManager::GetFontData(std::string_view code) const
{
    // The code is not lower-cased here, so "EN" would not find "en".
    return LoadFontData(Database_->Localizations.At(std::string(code)));
}

std::vector<SupportedLanguage> LocalizationManager::GetSupportedLanguages() const
{
    std::vector<SupportedLanguage> languages;
    for (const auto& [code, language] : Database_->Localizations) {
        if (!language.IsDisabled)
            languages.push_back({code, language.LanguageName});
    }
    return languages;
}

bool LocalizationManager::IsLanguageSupported(std::string_view code) const
{
    const LocalizationData* language = Database_->Localizations.Find(std::string(code));
    return language && !language->IsDisabled;
}

void LocalizationManager::RegisterCallback(const Referable& owner, std::function<void()> callback)
{
    if (callback)
        OnLanguageChange_.Connect(owner, std::move(callback));
}

const std::string* LocalizationManager::FindText(int32_t keyValue) const
{
    // There are no texts until a language has been applied. The pointer leads into the current
    // texts, and both callers copy the string at once.
    return CurrentTexts_ ? CurrentTexts_->Texts.Find(keyValue) : nullptr;
}

Asset<FontData> LocalizationManager::LoadFontData(const LocalizationData& language) const
{
    const std::string& name = language.FontAssetName.empty() ? Database_->DefaultFontData : language.FontAssetName;
    try {
        return Essentials::AssetBundleManager::Instance()->LoadAsset<FontData>(Database_->FontBundleName, name);
    } catch (const ContentError& error) {
        // The texts can still be read in the fonts that the labels have.
        LogFault(error.what());
        return nullptr;
    }
}

} // namespace Quorrel::Localization
