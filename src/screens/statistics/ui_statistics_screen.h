// The statistics: a strip of tabs over a page for the daily challenge and one for each difficulty.

#pragma once

#include "engine/ui/pager.h"
#include "foundation/screens/ui_screen.h"
#include "screens/statistics/statistics_panel.h"
#include "screens/widgets/toggle_button.h"

#include <vector>

namespace Brevanto::Sudoku::UI {

enum class Statistics_Tab { Daily, Very_Easy, Easy, Medium, Hard, Very_Hard, Grand_Master };
NAME_ENUM(Statistics_Tab, Daily, Very_Easy, Easy, Medium, Hard, Very_Hard, Grand_Master)

/// Pushed with a difficulty and whether the game was a daily one, it turns to that game's page.
class UIStatisticsScreen final : public UIScreen {
public:
    /// Seconds for a tab to change its look, and for the strip to centre it.
    float TabSwitchSpeed = 0.3f;
    float SnapSpeed = 0.5f;
    Ref<ScrollView> TabsScroll;
    /// In the order of `Statistics_Tab`, as are the panels. A tab has its selected look while its switch is off.
    std::vector<Ref<ToggleButton>> Tabs;
    /// May be missing.
    Ref<Pager> PanelsScroll;
    std::vector<Ref<StatisticsPanel>> Panels;

    void Describe(Fields& fields) override;

    void OnPush(const Data& data) override;
    void OnPop() override { PopFinished(); }

private:
    void OnSetup() override;

    void FillPanels();
    Statistics_Tab TabFor(const Data& data) const;

    void OnTabClicked(Statistics_Tab tab);
    void OnPanelSelected(int panel);
    /// Brings the strip in step with the current tab.
    void SetupTabs();
    void SetupAllTabs(bool initialize);
    void SetupTab(Statistics_Tab tab, LocalizationKeyEnum key, bool initialize);

    Statistics_Tab CurrentTab_ = Statistics_Tab::Daily;
};

} // namespace Brevanto::Sudoku::UI
