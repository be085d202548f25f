/*
 * Shows the month cups won in one year, with a tab for each year that has a cup and one for the
 * current year. A push selects the current year, builds the tabs and fills the content; a press on
 * a tab changes SelectedYear_ and runs the same UpdateContent. That method counts the cups into
 * Trophies_, and the progress bar, the notice for an empty year and the markers all follow from
 * its result. Scrolling the strip calls UpdateMarkers directly.
 */
#include "screens/daily/ui_trophies_screen.h"

#include "foundation/analytics/analytics_manager.h"
#include "foundation/essentials/macros.h"
#include "game/store/sudoku_store.h"
#include "platform/clock.h"
#include "screens/daily/date_texts.h"
#include "services/audio/audio_manager.h"

#include <algorithm>
#include <cmath>

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(UITrophiesScreen);

namespace {

constexpr int CupsInYear = 12;

const std::vector<Ticks>& WonCups()
{
    return SudokuStore::Instance()->DailyPuzzleManager().Cups();
}

bool HasCup(int year, int month)
{
    // Months count from 1 here, so UpdateContent passes its index plus one: place 0 asks for month
    // 1, January.
    return std::ranges::any_of(WonCups(), [=](Ticks cup) { return cup.Year() == year && cup.Month() == month; });
}

} // namespace

void UITrophiesScreen::Describe(Fields& fields)
{
    UIScreen::Describe(fields);
    fields("ToggleSwitchSpeed", ToggleSwitchSpeed)("Header", Header);
    fields("YearTabTemplate", YearTabTemplate)("CurrentYearTab", CurrentYearTab)("YearTabContent", YearTabContent);
    fields("ProgressBar", ProgressBar)("ProgressBarText", ProgressBarText);
    fields("TrophiesContainer", TrophiesContainer)("TrophiesScrollContent", TrophiesScrollContent)("Markers", Markers);
    fields("NoTrophiesContainer", NoTrophiesContainer)("NoTrophiesText", NoTrophiesText);
    fields("PlayButton", PlayButton)("PlayButtonDateText", PlayButtonDateText);
}

void UITrophiesScreen::OnSetup()
{
    PlayButton->Initialize(LocalizationKeyEnum::PLAY_GAME, FontKeyEnum::SHADOW);
    PlayButton->AddOnClickListener(OnPlayButton);
    // The order matters, because UpdateContent pairs a marker with a cup place by index alone.
    for (Toggle* marker : Markers->Object().GetAllInChildren<Toggle>(Search::All))
        Toggles_.emplace_back(marker);
    TrophiesContainer->OnValueChanged.Connect(*this, &UITrophiesScreen::UpdateMarkers);
}

void UITrophiesScreen::OnPush(const Data&)
{
    OnRefresh();
    Audio::AudioManager::Instance().PlayMusic(Audio::MusicKeysEnum::HomeProfile);
    // Must come before SetupYearTabs, which labels the kept tab with this year and compares each
    // tab with it.
    SelectedYear_ = Platform::Clock::Current().Today().Year();
    SetupYearTabs();
    UpdateContent();
    PushFinished();
}

void UITrophiesScreen::Refresh(const IFluxEvent* fluxEvent)
{
    if (EventAs<LanguageChangedEvent>(fluxEvent))
        SetupStrings();
}

void UITrophiesScreen::SetupStrings()
{
    Header->SetupTitle(LocalizationKeyEnum::TROPHIES, FontKeyEnum::LIGHT_SHADOW, true);
    // The subtitle carries the selected year, which is why UpdateContent ends by setting the
    // strings again.
    Header->SetupSubtitle(LocalizationKeyEnum::TROPHIES_COUNT, FontKeyEnum::ROBOTO, {SelectedYear_});
    SetLocalizedText(NoTrophiesText, LocalizationKeyEnum::NO_TROPHIES, FontKeyEnum::BOLD);
    SetPlayDate(PlayButtonDateText, Platform::Clock::Current().Today());
}

void UITrophiesScreen::SetupYearTabs()
{
    // A cached screen still has the tabs of its last push.
    SceneObject& currentYear = *CurrentYearTab->Object().Parent();
    for (SceneObject* tab : YearTabContent->Children()) {
        // The current year's tab is spared because CurrentYearTab refers to it and it is set up
        // again below.
        if (tab != &currentYear)
            tab->Destroy();
    }
    // The map doubles as the test for duplicates, so entries left from the last push would keep
    // their years from getting new tabs.
    Years_.clear();

    // Entered before the loop, so cups of the current year add no second tab. With 2024 selected
    // and cups from March 2023, May 2023 and January 2024, the loop makes one tab, for 2023.
    SetupYearTab(*CurrentYearTab, SelectedYear_);
    for (const Ticks cup : WonCups()) {
        if (Years_.contains(cup.Year()))
            continue;
        if (auto* tab = YearTabTemplate.Instantiate(YearTabContent.Get()).GetInChildren<ToggleButton>())
            SetupYearTab(*tab, cup.Year());
    }
    currentYear.SetAsLastSibling();
}

void UITrophiesScreen::SetupYearTab(ToggleButton& tab, int year)
{
    const std::string text = std::to_string(year);
    tab.InitializeLiteral(text, text, year != SelectedYear_, ToggleSwitchSpeed);
    tab.AddOnClickListener([this, year] { OnYearTabClicked(year); }, true);
    Years_[year] = tab;
}

void UITrophiesScreen::OnYearTabClicked(int year)
{
    SelectedYear_ = year;
    // Goes through all the tabs, so the one selected before is switched back in the same pass.
    for (const auto& [tabYear, tab] : Years_)
        tab->SetToggle(tabYear != year, ToggleSwitchSpeed);
    UpdateContent();
}

void UITrophiesScreen::UpdateContent()
{
    Trophies_ = 0;
    for (int index = 0; index < std::ssize(TrophiesScrollContent); ++index) {
        const bool won = HasCup(SelectedYear_, index + 1);
        // A bool adds 1 or 0, so this counts the cups while the places are shown or hidden.
        Trophies_ += won;
        SetActive(TrophiesScrollContent[index], won);
        if (index < std::ssize(Toggles_))
            SetActive(Toggles_[index], won);
    }
    SetActive(NoTrophiesContainer, Trophies_ == 0);
    SetActive(TrophiesContainer, Trophies_ > 0);

    // The strip's length has changed, and with it what its position means.
    RebuildLayout(TrophiesContainer->Object());
    // Called by hand, since the number of visible markers may have changed without any scrolling.
    UpdateMarkers(TrophiesContainer->NormalizedPosition());
    UpdateProgressBar();
    SetupStrings();
}

void UITrophiesScreen::UpdateProgressBar()
{
    // The bar takes a fraction from 0 to 1: three cups give 3 / 12 = 0.25.
    ProgressBar->SetFloat(Macros::FLOAT_FILL, static_cast<float>(Trophies_) / CupsInYear);
    ProgressBarText->SetText(Format("{0} / 12", Trophies_));
}

void UITrophiesScreen::UpdateMarkers(Vec2 scroll)
{
    // A copy, so that dropping the hidden markers leaves Toggles_ matched to the cup places.
    std::vector<Ref<Toggle>> shown = Toggles_;
    std::erase_if(shown, [](const Ref<Toggle>& marker) { return !marker->Object().IsActiveSelf(); });
    // With no marker shown, size() - 1 would wrap around and the index below would fall outside
    // the vector.
    if (shown.empty())
        return;
    // Spreads the strip's range over the gaps between visible markers. With five shown, a scroll
    // of 0.6 gives 0.6 * 4 = 2.4, which rounds to index 2, the third marker. The clamp keeps a
    // position beyond either end within the vector.
    const float place = std::clamp(scroll.x, 0.0f, 1.0f) * static_cast<float>(shown.size() - 1);
    shown[static_cast<size_t>(std::lrint(place))]->SetOn(true);
}

void UITrophiesScreen::OnPlayButton()
{
    Analytics::AnalyticsManager::Instance().LogPlayDailyFromTrophies();
    // Read at the press, not kept from the push, and used for both the check and the event so that
    // they agree on the day.
    const Ticks today = Platform::Clock::Current().Today();
    if (SudokuStore::Instance()->DailyPuzzleManager().IsPuzzleInProgress(today))
        SKDispatcher::Instance().Dispatch(ContinueDailyEvent(today));
    else
        SKDispatcher::Instance().Dispatch(StartDailyEvent(today));
}

} // namespace Brevanto::Sudoku::UI
