// The current language: its texts, fonts, direction and culture.

#pragma once

#include "engine/core/signal.h"
#include "foundation/essentials/scene_singleton.h"
#include "foundation/localization/font_data.h"
#include "foundation/localization/localization_database.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {
class Culture;
}

namespace Quorrel::Localization {

struct SupportedLanguage {
    std::string Code;
    std::string Name;
};

/// Authored: `_Database`. One that was made on demand, with no template, takes the shipped database.
class LocalizationManager final : public Essentials::SceneSingleton<LocalizationManager> {
public:
    void Describe(Fields& fields) override;

    /// An empty, unknown or disabled code applies the default language. The current code, in its exact spelling,
    /// changes nothing.
    void ChangeLanguage(std::string_view languageCode);

    const std::string& CurrentLanguageCode() const { return CurrentLanguageCode_; }
    const std::string& CurrentLanguageName() const { return CurrentLanguageName_; }
    /// None when the language's font set could not be loaded.
    static Asset<FontData> CurrentFontData();
    bool IsLanguageRTL() const;
    /// The invariant culture for a language that the device does not know.
    const Platform::Culture& GetCulture();

    /// "[KEY]" when the text is missing or empty.
    std::string GetTextValue(LocalizationKeyEnum key) const;
    /// "[key]" when the text is missing; an empty one is answered as it is.
    std::string GetTextValue(std::string_view key) const;

    /// Throws for a code that the database lacks.
    Asset<FontData> GetFontData(std::string_view code) const;
    std::vector<SupportedLanguage> GetSupportedLanguages() const;
    bool IsLanguageSupported(std::string_view code) const;

    /// Calls back after every change of language until `owner` is destroyed, so there is no need to unregister.
    void RegisterCallback(const Referable& owner, std::function<void()> callback);
    /// Ends every callback of `owner`.
    void UnregisterCallback(const Referable& owner) { OnLanguageChange_.Disconnect(owner); }

protected:
    void Initialize() override;

private:
    const std::string* FindText(int32_t keyValue) const;
    Asset<FontData> LoadFontData(const LocalizationData& language) const;

    Asset<LocalizationDatabase> Database_;
    std::string CurrentLanguageCode_;
    std::string CurrentLanguageName_;
    const LocalizationData* CurrentData_ = nullptr;
    Asset<LocalizationDictionaryData> CurrentTexts_;
    Asset<FontData> CurrentFontData_;
    const Platform::Culture* Culture_ = nullptr;
    Signal<> OnLanguageChange_;
};

} // namespace Quorrel::Localization

namespace Brevanto::Sudoku {

using Quorrel::Localization::LocalizationManager;

} // namespace Brevanto::Sudoku
