/*
 * Builds one entry for each supported language at setup and keeps the mark on the chosen one. A
 * tap goes through `OnLanguageButton`, which moves the mark and hands the code to the store; the
 * header is rewritten when `LanguageChangedEvent` reaches `Refresh`. Every push also rewrites the
 * header and, after a short delay, scrolls to the entry of the current language.
 */
#include "screens/language/ui_language_screen.h"

#include "engine/routines/scheduler.h"
#include "foundation/essentials/ui_utils.h"
#include "foundation/essentials/utilities/layout.h"
#include "foundation/localization/localization_manager.h"
#include "game/store/sudoku_store.h"
#include "services/audio/audio_manager.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(UILanguageScreen);

namespace {

constexpr float SecondsBeforeScroll = 0.2f;
constexpr float SecondsOfScroll = 0.5f;

const std::string& CurrentLanguage()
{
    return SudokuStore::Instance()->ConfigData().CurrentLanguage;
}

} // namespace

void UILanguageScreen::Describe(Fields& fields)
{
    UIScreen::Describe(fields);
    fields("Header", Header)("Container", Container)("LanguageScroll", LanguageScroll);
    fields("LanguageButtonTemplate", LanguageButtonTemplate);
}

void UILanguageScreen::OnSetup()
{
    Audio::AudioManager::Instance().PlayMusic(Audio::MusicKeysEnum::HomeProfile);
    // Whatever the container held before goes, so that it ends up with only the entries made
    // below.
    Quorrel::Utilities::DestroyAllChildren(*Container);
    for (const auto& language : LocalizationManager::Instance()->GetSupportedLanguages()) {
        auto& button = LanguageButtonTemplate.Instantiate<LanguageButton>(Container.Get());
        button.Initialize(language.Code, language.Name);
        // The callback outlives the loop, so it takes its own copy of the code and no reference to
        // `language`.
        button.AddOnClickListener([this, code = language.Code] { OnLanguageButton(code); });
        LanguageButtons_.emplace_back(button);
    }
    Select(CurrentLanguage());
}

void UILanguageScreen::OnPush(const Data&)
{
    OnRefresh();
    SetupStrings();
    CallDelayed(*this, SecondsBeforeScroll, [this] { ScrollToCurrentLanguage(); });
    PushFinished();
}

void UILanguageScreen::Refresh(const IFluxEvent* fluxEvent)
{
    if (EventAs<LanguageChangedEvent>(fluxEvent))
        SetupStrings();
}

void UILanguageScreen::OnLanguageButton(const std::string& code)
{
    Select(code);
    SudokuStore::Instance()->ChangeLanguage(code);
}

void UILanguageScreen::SetupStrings()
{
    Header->SetupTitle(LocalizationKeyEnum::LANGUAGE_TITLE, FontKeyEnum::LIGHT_SHADOW, true);
    Header->SetupSubtitle(LocalizationKeyEnum::LANGUAGE_SUBTITLE, FontKeyEnum::ROBOTO);
}

void UILanguageScreen::Select(std::string_view code)
{
    // Visits every entry, which clears the old mark as it sets the new one. A code that no entry
    // has leaves them all unmarked.
    for (const Ref<LanguageButton>& button : LanguageButtons_)
        button->SelectButton(button->Code() == code);
}

void UILanguageScreen::ScrollToCurrentLanguage()
{
    // Searches by code. When the current language has no entry, the list stays where it is.
    const auto current = std::ranges::find(LanguageButtons_, CurrentLanguage(), &LanguageButton::Code);
    if (current != LanguageButtons_.end())
        Utilities::ScrollToCenter(*LanguageScroll, (*current)->Object(), Axis::Vertical, SecondsOfScroll);
}

} // namespace Brevanto::Sudoku::UI
