/*
 * Keeps a strip of tabs and a pager of pages on the same choice, which CurrentTab_ holds. A tapped
 * tab turns the pager and redraws the strip, while a page selected in the pager redraws only the
 * strip. Each push fills the pages from the store again, and a push with data also chooses a tab
 * after a short delay.
 */
#include "screens/statistics/ui_statistics_screen.h"

#include "engine/routines/scheduler.h"
#include "foundation/essentials/macros.h"
#include "foundation/essentials/utilities/layout.h"
#include "foundation/essentials/utilities/values.h"
#include "game/store/sudoku_store.h"
#include "services/audio/audio_manager.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(UIStatisticsScreen);

namespace {

/// The strip and the pages have their sizes by then.
constexpr float TabChoiceDelay = 0.1f;
// With the default SnapSpeed of 0.5 the pager gets 0.5 * 10 = 5.
constexpr float PagerSpeedPerSnapSecond = 10;

/// The difficulties follow the daily challenge, easiest first.
constexpr Statistics_Tab TabOfLevel(size_t level)
{
    // Level 0 becomes tab 1, Very_Easy, because Daily takes 0. PlayableDifficulties must therefore
    // keep the order of the enum.
    return static_cast<Statistics_Tab>(level + 1);
}

constexpr size_t IndexOf(Statistics_Tab tab)
{
    return static_cast<size_t>(tab);
}

} // namespace

void UIStatisticsScreen::Describe(Fields& fields)
{
    UIScreen::Describe(fields);
    fields("TabSwitchSpeed", TabSwitchSpeed)("SnapSpeed", SnapSpeed);
    fields("TabsScroll", TabsScroll)("Tabs", Tabs)("PanelsScroll", PanelsScroll)("Panels", Panels);
}

void UIStatisticsScreen::OnSetup()
{
    SetupAllTabs(true);
    if (PanelsScroll)
        PanelsScroll->OnPageSelected.Connect(*this, &UIStatisticsScreen::OnPanelSelected);
}

void UIStatisticsScreen::OnPush(const Data& data)
{
    OnRefresh();
    Audio::AudioManager::Instance().PlayMusic(Audio::MusicKeysEnum::HomeProfile);
    if (PanelsScroll)
        PanelsScroll->SnapSpeed = SnapSpeed * PagerSpeedPerSnapSecond;
    FillPanels();
    // The data is captured by copy, since the reference may not outlast this call.
    if (!data.IsEmpty())
        CallDelayed(*this, TabChoiceDelay, [this, data] { OnTabClicked(TabFor(data)); });
    PushFinished();
}

void UIStatisticsScreen::FillPanels()
{
    // Unless there is exactly one panel for each tab, no page is filled. This keeps the indexes
    // below in range.
    if (Panels.size() != PlayableDifficulties.size() + 1)
        return;
    Panels[IndexOf(Statistics_Tab::Daily)]->UpdatePanel(GameDifficulty::VeryEasy, true);
    for (size_t level = 0; level < PlayableDifficulties.size(); ++level)
        Panels[IndexOf(TabOfLevel(level))]->UpdatePanel(PlayableDifficulties[level], false);
}

// The daily flag outranks the difficulty, and a difficulty that is not playable keeps the current
// tab.
Statistics_Tab UIStatisticsScreen::TabFor(const Data& data) const
{
    const auto difficulty = data.Get<GameDifficulty>(Macros::DATA_DIFFICULTY);
    if (data.Get<bool>(Macros::DATA_DAILY))
        return Statistics_Tab::Daily;
    const auto level = std::ranges::find(PlayableDifficulties, difficulty);
    return level == PlayableDifficulties.end() ? CurrentTab_ : TabOfLevel(level - PlayableDifficulties.begin());
}

void UIStatisticsScreen::OnTabClicked(Statistics_Tab tab)
{
    // Stored before the pager turns, so that a report of this same page finds no change in
    // OnPanelSelected.
    CurrentTab_ = tab;
    if (PanelsScroll)
        PanelsScroll->GoToPage(static_cast<int>(tab));
    SetupTabs();
}

void UIStatisticsScreen::OnPanelSelected(int panel)
{
    const auto tab = Utilities::GetEnumValue<Statistics_Tab>(panel);
    // The exchange stores the new tab and returns the old one. Going from Daily to Easy redraws
    // the strip; a second report of Easy does not.
    if (std::exchange(CurrentTab_, tab) != tab)
        SetupTabs();
}

void UIStatisticsScreen::SetupTabs()
{
    if (IndexOf(CurrentTab_) < Tabs.size())
        Utilities::ScrollToCenter(*TabsScroll, Tabs[IndexOf(CurrentTab_)]->Object(), Axis::Horizontal, SnapSpeed);
    SetupAllTabs(false);
}

void UIStatisticsScreen::SetupAllTabs(bool initialize)
{
    SetupTab(Statistics_Tab::Daily, LocalizationKeyEnum::DAILY, initialize);
    for (size_t level = 0; level < PlayableDifficulties.size(); ++level)
        SetupTab(TabOfLevel(level), SudokuStore::GetDifficultyKey(PlayableDifficulties[level]), initialize);
}

void UIStatisticsScreen::SetupTab(Statistics_Tab tab, LocalizationKeyEnum key, bool initialize)
{
    // A strip with fewer tabs than difficulties is allowed, and the rest are skipped.
    if (IndexOf(tab) >= Tabs.size())
        return;
    ToggleButton& button = *Tabs[IndexOf(tab)];
    const bool unselected = tab != CurrentTab_;
    // The listener is added only at setup. Added at each redraw, it would handle one tap several
    // times.
    if (initialize) {
        button.Initialize(key, key, unselected, TabSwitchSpeed, FontKeyEnum::BOLD_SHADOW, FontKeyEnum::BOLD_SHADOW);
        button.AddOnClickListener([this, tab] { OnTabClicked(tab); });
    } else {
        button.SetToggle(unselected, TabSwitchSpeed);
    }
}

} // namespace Brevanto::Sudoku::UI
