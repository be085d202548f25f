/*
 * Shows a month of daily puzzles, lets the player pick a day and starts or continues its puzzle.
 * Selected_ ties the parts together: the trophy, header, banner and play button all follow it, so
 * SetCurrentDay has to come before they are drawn. Stepping to another month redraws the whole
 * grid, while picking a day only swaps cell states and rewrites the play button. Puzzles are
 * started and resigned through dispatched events.
 */
#include "screens/daily/ui_daily_screen.h"

#include "engine/motion/tween.h"
#include "engine/render/canvas.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/essentials/button_ext.h"
#include "foundation/essentials/macros.h"
#include "foundation/essentials/ui_utils.h"
#include "foundation/essentials/utilities/values.h"
#include "game/store/sudoku_store.h"
#include "platform/clock.h"
#include "screens/daily/date_texts.h"
#include "services/audio/audio_manager.h"

#include <algorithm>

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(UIDailyScreen);

namespace {

const DailyPuzzleManager& Dailies()
{
    return SudokuStore::Instance()->DailyPuzzleManager();
}

void AskToContinueDaily(Ticks date)
{
    const auto carryOn = [date] { SKDispatcher::Instance().Dispatch(ContinueDailyEvent(date)); };
    // The saved puzzle is looked up when the player chooses, not when the popup opens, and it is
    // resigned before the new start.
    const auto startAgain = [date] {
        SKDispatcher::Instance().Dispatch(PuzzleResignEvent(Dailies().SavedPuzzle(date)));
        SKDispatcher::Instance().Dispatch(StartDailyEvent(date));
    };
    SudokuStore::Instance()->ShowOverwriteDailyPopup(carryOn, startAgain);
}

} // namespace

void UIDailyScreen::Describe(Fields& fields)
{
    UIScreen::Describe(fields);
    fields("BannerSwipeSpeed", BannerSwipeSpeed)("Header", Header)("LeftButton", LeftButton)("RightButton",
                                                                                             RightButton);
    fields("BannerAnimator", BannerAnimator)("Trophies", Trophies)("BannerYearText", BannerYearText);
    fields("HeaderCells", HeaderCells);
    // Each line is authored under a letter but drawn by its place in the array, so A has to stay
    // the first week.
    fields("CalendarLineA", CalendarLines[0])("CalendarLineB", CalendarLines[1])("CalendarLineC", CalendarLines[2]);
    fields("CalendarLineD", CalendarLines[3])("CalendarLineE", CalendarLines[4])("CalendarLineF", CalendarLines[5]);
    fields("PlayButtonContainer", PlayButtonContainer)("PlayButton", PlayButton);
    fields("PlayButtonDateText", PlayButtonDateText);
    fields("CalendarCellAvailableNoFill", CalendarCellAvailableNoFill);
    fields("CalendarCellAvailableFill", CalendarCellAvailableFill);
    fields("CalendarCellCompleted", CalendarCellCompleted)("CalendarCellDisabled", CalendarCellDisabled);
}

void UIDailyScreen::OnSetup()
{
    PlayButton->Initialize(LocalizationKeyEnum::PLAY_GAME, FontKeyEnum::SHADOW);
    PlayButton->AddOnClickListener([this] { OnPlayButton(); });
    Quorrel::ButtonExt::AddOnClickListener(LeftButton, [this] { OnLeftButton(); });
    Quorrel::ButtonExt::AddOnClickListener(RightButton, [this] { OnRightButton(); });
}

void UIDailyScreen::OnPush(const Data&)
{
    OnRefresh();
    Audio::AudioManager::Instance().PlayMusic(Audio::MusicKeysEnum::HomeProfile);
    // Kept until the next push, so StepMonth and DrawCalendar go on comparing with this date even
    // past midnight.
    Today_ = Platform::Clock::Current().Today();
    SetCurrentDay(Today_);
    if (BannerAnimator)
        SetBannerPosition(static_cast<float>(Selected_.Month()));
    DrawCalendar();
    SetupStrings();
    PushFinished();
}

void UIDailyScreen::Refresh(const IFluxEvent* fluxEvent)
{
    if (EventAs<LanguageChangedEvent>(fluxEvent))
        SetupStrings();
}

void UIDailyScreen::SetupStrings()
{
    Header->SetupTitle(LocalizationKeyEnum::DAILY_CHALLENGE, FontKeyEnum::LIGHT_SHADOW);
    Header->SetupSubtitle(MonthAndYear(Selected_), FontKeyEnum::ROBOTO);
    SetupPlayButtonStrings(Selected_);
    for (size_t index = 0; index < HeaderCells.size(); ++index) {
        // Indexes start at 0 and the keys at 1: the first cell asks for WEEK_01.
        const auto weekday = Utilities::GetEnumValueByName<LocalizationKeyEnum>(Format("WEEK_0{0}", index + 1));
        SetLocalizedText(HeaderCells[index], weekday, FontKeyEnum::ROBOTO);
    }
    BannerYearText->SetText(std::to_string(Selected_.Year()));
}

void UIDailyScreen::SetupPlayButtonStrings(Ticks date)
{
    SetPlayDate(PlayButtonDateText, date);
    // Asked again for each picked day, since one may be begun and the next untouched.
    const bool begun = Dailies().IsPuzzleInProgress(date);
    PlayButton->Initialize(begun ? LocalizationKeyEnum::CONTINUE_GAME : LocalizationKeyEnum::PLAY_GAME,
                           FontKeyEnum::SHADOW);
}

void UIDailyScreen::OnPlayButton()
{
    // Stepping to a month still to come selects its first day, so the selection can lie in the
    // future.
    if (IsFuture(Selected_))
        return;
    Analytics::AnalyticsManager::Instance().LogPlayDaily();
    if (Dailies().IsPuzzleInProgress(Selected_))
        AskToContinueDaily(Selected_);
    else
        SKDispatcher::Instance().Dispatch(StartDailyEvent(Selected_));
}

void UIDailyScreen::OnCalendarCellClicked(int day)
{
    UpdateCellStates(day);
    // The day is one of the month on show, so the grid, trophy and banner can stay as they are.
    SetCurrentDay(ShownMonth().DateOf(day));
    SetupPlayButtonStrings(Selected_);
}

void UIDailyScreen::StepMonth(int months)
{
    // Taken before the selection changes, because MoveBanner needs both dates.
    const Ticks left = Selected_;
    const MonthGrid target(left.AddMonths(months));
    // If today is 18 March, a step forward selects 1 April and a step back selects 18 March again.
    SetCurrentDay(target.Contains(Today_) ? Today_ : target.First());
    DrawCalendar();
    SetupStrings();
    if (BannerAnimator)
        MoveBanner(left);
}

// The dates tell whether the year turns. The banner's position cannot, since it may still be under way.
void UIDailyScreen::MoveBanner(Ticks left)
{
    const auto month = static_cast<float>(Selected_.Month());
    KillTweens(*BannerAnimator);
    // Within a year the banner slides from wherever it is to the month's number. From December to
    // January that slide would run back from 12 to 1, so a trigger covers the turn and the
    // position is set at once.
    if (left.Year() == Selected_.Year()) {
        const float from = BannerAnimator->GetFloat(Macros::FLOAT_POSITION);
        TweenFloat(*BannerAnimator, from, month, BannerSwipeSpeed, [this](float at) { SetBannerPosition(at); });
    } else {
        BannerAnimator->SetTrigger(Selected_ < left ? Macros::TRIGGER_SPACER_L : Macros::TRIGGER_SPACER_R);
        SetBannerPosition(month);
    }
}

void UIDailyScreen::SetBannerPosition(float month)
{
    BannerAnimator->SetFloat(Macros::FLOAT_POSITION, month);
}

void UIDailyScreen::DrawCalendar()
{
    const MonthGrid month = ShownMonth();
    const int currentDay = month.Contains(Today_) ? Dailies().GetFirstAvailableDaily().Day() : 1;
    // These refer to cells that the loop below destroys. DrawDay fills the list again.
    Cells_.clear();
    // Slots are numbered on from line to line, so the third line starts at slot 14.
    for (int week = 0; week < std::ssize(CalendarLines); ++week)
        DrawCalendarLine(CalendarLines[week], week * MonthGrid::DaysInWeek, currentDay);

    // Each solved day is reduced to the start of its month, and those equal to the first of the
    // shown month are counted.
    const auto solved = static_cast<int>(std::ranges::count(Dailies().SolvedDays(), month.First(), &Ticks::MonthStart));
    const bool locked = IsFuture(month.First());
    // The list runs from January at index 0, and at() throws if it has no trophy for the month.
    CalendarTrophy& trophy = *Trophies.at(Selected_.Month() - 1);
    trophy.UpdateAnimator(locked);
    trophy.UpdateText(solved, month.Days());
    ShowPlayButton(!locked && solved < month.Days());
}

void UIDailyScreen::DrawCalendarLine(const Line& line, int firstSlot, int currentDay)
{
    for (int index = 0; index < std::ssize(line); ++index) {
        // Done even for a slot without a date, or a cell of the previous month would stay in it.
        Quorrel::Utilities::DestroyAllChildren(*line[index]);
        if (const std::optional<Ticks> date = ShownMonth().DateAt(firstSlot + index))
            DrawDay(*line[index], *date, date->Day() == currentDay);
    }
}

void UIDailyScreen::DrawDay(SceneObject& slot, Ticks date, bool current)
{
    const int day = date.Day();
    const float progress = Dailies().GetPuzzleProgress(date);
    // Left empty for a future day, which Listen takes as no click at all.
    std::function<void()> onClick;
    if (!IsFuture(date))
        onClick = [this, day] { OnCalendarCellClicked(day); };

    SceneObject& object = CellTemplate(date, progress).Instantiate(&slot);
    object.Name += std::to_string(day);
    // A template may hold either kind of cell. Just the aggregate has a current state, so it alone
    // joins the list that UpdateCellStates walks.
    if (auto* cell = object.Get<CalendarCellAggregate>()) {
        cell->Initialize(onClick, day, progress);
        cell->SetState(current, true);
        Cells_.emplace_back(cell);
    } else if (auto* face = object.Get<CalendarCellV2>()) {
        face->Initialize(onClick, day, progress);
    }
}

const Template& UIDailyScreen::CellTemplate(Ticks date, float progress) const
{
    // Tested first, so progress does not matter for a day ahead. For the rest, exactly 1 is
    // completed, 0 has no fill, and 0.4 takes the template with a fill.
    if (IsFuture(date))
        return CalendarCellDisabled;
    if (progress == 1)
        return CalendarCellCompleted;
    return progress != 0 ? CalendarCellAvailableFill : CalendarCellAvailableNoFill;
}

void UIDailyScreen::ShowPlayButton(bool shown)
{
    if (!shown)
        PlayButtonContainer->PlayClip(1);
    else if (PlayButtonContainer->Object().GetOrAdd<CanvasGroup>().Alpha() != 1)
        PlayButtonContainer->PlayClip(0);
}

void UIDailyScreen::UpdateCellStates(int currentDay)
{
    // Cells whose state does not change return at once from SetState, so just the day left and the
    // day picked play their clips.
    for (const Ref<CalendarCellAggregate>& cell : Cells_)
        cell->SetState(cell->Day() == currentDay, false);
}

} // namespace Brevanto::Sudoku::UI
