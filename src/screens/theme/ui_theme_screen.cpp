/*
 * Lists the themes found in a container and applies the one that is tapped. Setup collects the
 * buttons and ties each to its theme's ID; a push then selects the stored theme. Both the push and
 * a tap go through OnThemeButton, which sets the theme and updates the marks, and only a tap is
 * reported.
 */
#include "screens/theme/ui_theme_screen.h"

#include "engine/core/log.h"
#include "foundation/analytics/analytics_manager.h"
#include "model/events/game_events.h"
#include "platform/clock.h"
#include "services/audio/audio_manager.h"
#include "theming/theme_manager.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(UIThemeScreen);

namespace {

void ReportThemeChange(const std::string& to)
{
    // The old name comes from the manager, so this has to run before the new theme is set.
    const std::string from = ThemeManager::Instance().GetCurrentThemeName();
    // Tapping the theme already in use is not reported.
    if (from.empty() || from == to)
        return;
    const int hour = Platform::Clock::Current().Now().Hour();
    Analytics::AnalyticsManager::Instance().LogThemeChanged(from, to, std::to_string(hour));
}

} // namespace

void UIThemeScreen::Describe(Fields& fields)
{
    UIScreen::Describe(fields);
    fields("Header", Header)("ThemesContainer", ThemesContainer);
}

void UIThemeScreen::OnSetup()
{
    if (!ThemesContainer)
        return;
    for (const SceneObject* child : ThemesContainer->Children()) {
        ThemeButton* button = child->Get<ThemeButton>();
        if (!button)
            continue;
        button->Initialize(ThemeManager::TitleKeyOf(button->AssignedThemeName()));
        // The ID is copied into the listener, so a theme assigned to the button later would not be
        // picked up by a tap.
        button->AddOnClickListener([this, id = button->AssignedThemeID()] { OnThemeButton(id, false); });
        Themes_.emplace_back(button);
    }
}

void UIThemeScreen::OnPush(const Data&)
{
    OnRefresh();
    Audio::AudioManager::Instance().PlayMusic(Audio::MusicKeysEnum::HomeProfile);
    SetInitialSelectedTheme();
    SetupStrings();
    PushFinished();
}

void UIThemeScreen::Refresh(const IFluxEvent* fluxEvent)
{
    if (EventAs<LanguageChangedEvent>(fluxEvent))
        SetupStrings();
}

void UIThemeScreen::SetInitialSelectedTheme()
{
    OnThemeButton(ThemeManager::ThemesData().CurrentTheme, true);
}

void UIThemeScreen::OnThemeButton(const std::string& id, bool initialization)
{
    // The loop visits the other entries too, since the old one must lose its mark. If no entry has
    // the ID, the theme stays and those with a theme are all unmarked.
    for (const Ref<ThemeButton>& button : Themes_) {
        const std::string assigned = button->AssignedThemeID();
        if (assigned.empty()) {
            LogWarning("Theme button has no theme assigned");
            continue;
        }
        if (assigned == id) {
            if (!initialization)
                ReportThemeChange(button->AssignedThemeName());
            ThemeManager::Instance().SetCurrentTheme(assigned);
        }
        button->SelectButton(assigned == id);
    }
}

void UIThemeScreen::SetupStrings()
{
    Header->SetupTitle(LocalizationKeyEnum::THEME_TITLE, FontKeyEnum::LIGHT_SHADOW, true);
    Header->SetupSubtitle(LocalizationKeyEnum::THEME_SUBTITLE, FontKeyEnum::ROBOTO);
}

} // namespace Brevanto::Sudoku::UI
