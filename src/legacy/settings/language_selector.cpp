/*
 * Runs the language popup from opening to choice. When it is enabled before the list exists, a
 * routine builds the list a frame later; after that, enabling only refreshes the rows and scrolls
 * to the choice. Picking a row moves the Selected mark from one shared model to another, and the
 * language itself changes in Close.
 */
#include "legacy/settings/language_selector.h"

#include "foundation/localization/localization_manager.h"
#include "legacy/common/named_calls.h"

namespace Brevanto::Sudoku::Legacy {

REGISTER_COMPONENT(LanguageSelector);

namespace {

constexpr float ScrollSeconds = 0.5f;

} // namespace

bool LanguageSelector::OnCall(std::string_view name, std::string_view)
{
    return CallByName(*this, name, {{"Close", &LanguageSelector::Close}});
}

void LanguageSelector::OnEnabled()
{
    if (!LanguageListAdapter_->Initialized()) {
        StartRoutine(InitScroller());
        return;
    }
    LanguageListAdapter_->NotifyListChangedExternally();
    ScrollToSelection();
}

Routine LanguageSelector::InitScroller()
{
    // The list has no size before the popup's first layout.
    co_await NextFrame{};

    const LocalizationManager& localization = *LocalizationManager::Instance();
    std::vector<LanguageItem> languages;
    for (const auto& [code, name] : localization.GetSupportedLanguages()) {
        const bool isCurrent = code == localization.CurrentLanguageCode();
        const int index = static_cast<int>(languages.size());
        languages.push_back(std::make_shared<LanguageItemModel>(LanguageItemModel{index, name, code, isCurrent}));
        // Stays null if no supported code equals the current one, which is why later uses test it
        // first.
        if (isCurrent)
            SelectedLang_ = languages.back();
    }
    // The vector is moved away, but SelectedLang_ still shares its model with the adapter.
    LanguageListAdapter_->Initialize(std::move(languages),
                                     [this](const LanguageItem& model) { OnLanguageSelected(model); });
    ScrollToSelection();
}

void LanguageSelector::ScrollToSelection()
{
    if (SelectedLang_)
        LanguageListAdapter_->ScrollTo(SelectedLang_->Index, ScrollSeconds);
}

void LanguageSelector::OnLanguageSelected(const LanguageItem& model)
{
    // Compares pointers, not codes. That works because a row hands back the same model that the
    // list was built from.
    if (model == SelectedLang_)
        return;
    if (SelectedLang_)
        SelectedLang_->Selected = false;
    SelectedLang_ = model;
    SelectedLang_->Selected = true;
    LanguageListAdapter_->NotifyListChangedExternally();
}

void LanguageSelector::Close()
{
    Object().SetActive(false);
    if (SelectedLang_)
        LocalizationManager::Instance()->ChangeLanguage(SelectedLang_->LanguageCode);
}

} // namespace Brevanto::Sudoku::Legacy
