// The settings screen: the game's switches and links on one tab, and hints for an advertisement on the other.

#pragma once

#include "engine/assets/template.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "foundation/screens/ui_screen.h"
#include "model/settings/settings_data.h"
#include "screens/settings/settings_tab.h"
#include "screens/widgets/text_button.h"
#include "screens/widgets/toggle_button.h"
#include "screens/widgets/ui_header.h"

#include <array>

namespace Brevanto::Sudoku::UI {

/// Changes go straight into the store's records, which the store saves.
class UISettingsScreen final : public UIScreen {
public:
    /// Clip 0 shows it and clip 1 hides it.
    using Panel = Ref<Quorrel::AnimationHelper>;

    /// Seconds that the placeholder stays up during a change of tab.
    float PlaceholderScreenTime = 0.5f;
    /// Seconds that a switch takes to move.
    float ToggleSwitchSpeed = 0.3f;

    Panel SettingsContainer;
    Panel StoreContainer;
    /// May be missing.
    Panel PlaceholderContainer;
    /// The button of the tab that shows is the one that is off.
    Ref<ToggleButton> SettingsTab;
    Ref<ToggleButton> StoreTab;

    Ref<UIHeader> SettingsHeader;
    Ref<ScrollView> SettingsScroll;
    Ref<TextButton> ThemesButton;
    Ref<Label> ThemesText;
    Ref<TextButton> LanguageButton;
    Ref<Label> LanguageText;
    Ref<TextButton> RateAppButton;
    Ref<TextButton> TutorialButton;
    Ref<TextButton> MoreGamesButton;
    Ref<TextButton> ContactUsButton;
    Ref<TextButton> PrivacyPolicyButton;
    Ref<Label> VersionText;
    Ref<Slider> ErrorLimitSlider;
    Ref<Label> ErrorLimitText;
    /// These fold away with the switch that they depend on. They are authored open.
    Panel ErrorLimitContainer;
    Panel ExtraInfoContainer;
    Panel ExtraEffectsContainer;

    Ref<UIHeader> StoreHeader;
    Ref<TextButton> WatchAdButton;

    Template EasterEgg;

    /// Besides the members above, a field for each switch, named like its setting.
    void Describe(Fields& fields) override;

    void OnPush(const Data& data) override;
    void OnPop() override { PopFinished(); }
    void OnFocus(const OtherScreen& oldScreen) override;
    void OnRefresh() override;
    void Refresh(const IFluxEvent* fluxEvent) override;

    void OnTabButton(Settings_Tab tab, bool instant);
    void SetupTabs() { OnTabButton(CurrentTab_, true); }

private:
    struct Switch;
    static constexpr size_t SwitchCount = 21;
    static const std::array<Switch, SwitchCount> Switches;

    // ui_settings_screen.cpp
    void OnSetup() override;
    void SetupButtons();
    void SetupEasterEgg();
    void SetupStrings();
    void OnWatchAdButton();
    void OnVersionClick();

    // settings_tabs.cpp
    void SwitchTabs(bool instant);
    Routine TransitionBetweenTabsRoutine(Settings_Tab oldTab, Settings_Tab newTab, bool instant);
    const Panel& PanelOf(Settings_Tab tab) const;
    static void ShowPanel(const Panel& panel);
    static void HidePanel(const Panel& panel);

    // settings_switches.cpp. With `switchToggle` the player has just tapped it; without, it is only being shown.
    void DescribeSwitches(Fields& fields);
    void SetupSwitches();
    void ApplySwitches();
    void DrawSwitches(bool instant);
    void OnToggle(const Switch& setting, bool switchToggle);
    void OnMusicToggle(bool switchToggle);
    void OnErrorLimitToggle(bool switchToggle);
    void OnAutocompleteToggle(bool switchToggle);
    void OnExtraInfoToggle(bool switchToggle);
    void OnProgressionBarToggle(bool switchToggle);
    void OnNumberCountToggle(bool switchToggle);
    void OnBoardAnimationsToggle(bool switchToggle);
    void OnErrorLimitChanged(float value);

    /// In the order of `Switches`.
    std::array<Ref<ToggleButton>, SwitchCount> Toggles_;
    /// Changes only at the end of a transition.
    Settings_Tab CurrentTab_ = Settings_Tab::Settings;
    Settings_Tab TabToTransition_ = Settings_Tab::Settings;
    RoutineHandle CurrentTransition_;
    /// The slider's warning has been considered since the last push.
    bool ShownWarningErrorPrompt_ = false;
    int VersionClickCount_ = 0;
};

} // namespace Brevanto::Sudoku::UI
