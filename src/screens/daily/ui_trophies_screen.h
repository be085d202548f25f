// The month cups that the player has won, a year at a time.

#pragma once

#include "engine/assets/template.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "foundation/screens/ui_screen.h"
#include "screens/widgets/text_button.h"
#include "screens/widgets/toggle_button.h"
#include "screens/widgets/ui_header.h"

#include <map>
#include <vector>

namespace Brevanto::Sudoku::UI {

/// A tab has its selected look while its switch is off.
class UITrophiesScreen final : public UIScreen {
public:
    /// Seconds.
    float ToggleSwitchSpeed = 0.3f;
    Ref<UIHeader> Header;
    Template YearTabTemplate;
    /// Its parent is a child of `YearTabContent`.
    Ref<ToggleButton> CurrentYearTab;
    Ref<SceneObject> YearTabContent;
    /// Has the float "Fill".
    Ref<Engine::Animator> ProgressBar;
    Ref<Label> ProgressBarText;
    /// The strip of cups, and its places from January on.
    Ref<ScrollView> TrophiesContainer;
    std::vector<Ref<SceneObject>> TrophiesScrollContent;
    /// Holds a toggle for each place.
    Ref<ToggleGroup> Markers;
    Ref<SceneObject> NoTrophiesContainer;
    Ref<Label> NoTrophiesText;
    Ref<TextButton> PlayButton;
    Ref<Label> PlayButtonDateText;

    void Describe(Fields& fields) override;

    void OnPush(const Data& data) override;
    void OnPop() override { PopFinished(); }
    void Refresh(const IFluxEvent* fluxEvent) override;

private:
    void OnSetup() override;

    void SetupStrings();
    void SetupYearTabs();
    void SetupYearTab(ToggleButton& tab, int year);
    void OnYearTabClicked(int year);

    void UpdateContent();
    void UpdateProgressBar();
    /// `scroll` is the strip's normalised position.
    void UpdateMarkers(Vec2 scroll);

    static void OnPlayButton();

    int SelectedYear_ = 0;
    /// The cups of that year.
    int Trophies_ = 0;
    std::map<int, Ref<ToggleButton>> Years_;
    std::vector<Ref<Toggle>> Toggles_;
};

} // namespace Brevanto::Sudoku::UI
