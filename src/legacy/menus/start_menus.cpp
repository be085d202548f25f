/*
 * Starts daily and random games, and asks before one in progress is given up. Both panels work
 * alike: a choice dispatches its start event directly when PuzzleInProgress finds nothing, and
 * otherwise runs a routine that waits for the player's answer. The shared template holds that
 * question, so both modes resign and start in the same order.
 */
#include "legacy/menus/start_menus.h"

#include "foundation/localization/localized_text.h"
#include "game/store/sudoku_store.h"
#include "legacy/common/named_calls.h"
#include "legacy/widgets/message_box.h"

namespace Brevanto::Sudoku::Legacy {

REGISTER_COMPONENT(DailyPuzzleMenu);
REGISTER_COMPONENT(RandomPuzzleMenu);

namespace {

// The mode is held by reference and must outlive the routine, while the start event is copied into
// the callback.
template <typename StartEvent>
Routine ReplaceIfConfirmed(const IPuzzleManager& mode, StartEvent start)
{
    return MessageBox::Confirm("POPUP_OVERWRITE_GAME", [&mode, start] {
        // The puzzle is looked up when the player confirms, not when the question appears.
        // Resigning has to come first, because after the start event the manager may already hold
        // the new puzzle.
        Dispatch(PuzzleResignEvent(mode.SudokuPuzzle()));
        Dispatch(start);
    });
}

} // namespace

void DailyPuzzleMenu::OnStart()
{
    MenuPanel::OnStart();
    // The callback holds a bare pointer to this panel, so the calendar must not report a day after
    // the panel is gone.
    Calendar_->Initialize([this](Ticks date) { OnDaySelected(date); });
}

void DailyPuzzleMenu::Refresh(const IFluxEvent* event)
{
    MenuPanel::Refresh(event);
    // The calendar is redrawn only when a move has ended on this panel, so solved days are fetched
    // afresh on each arrival.
    if (EventAs<MenuTransitionFinishEvent>(event) && IsCurrent())
        RefreshCalendar();
}

void DailyPuzzleMenu::RefreshCalendar()
{
    const DailyPuzzleManager& daily = Store_->DailyPuzzleManager();
    const std::shared_ptr<SudokuPuzzle> puzzle = PuzzleInProgress(daily);
    // NoGameDay tells the calendar that no day has a game in progress.
    Calendar_->Redraw(daily.SolvedDays(), puzzle ? puzzle->DailyTimestamp : CalendarManager::NoGameDay);
}

// The question is asked for any daily game in progress, even when the chosen day is that game's
// own.
void DailyPuzzleMenu::OnDaySelected(Ticks date)
{
    if (PuzzleInProgress(Store_->DailyPuzzleManager()))
        StartRoutine(StartGame(date));
    else
        Dispatch(StartDailyEvent(date));
}

Routine DailyPuzzleMenu::StartGame(Ticks date)
{
    return ReplaceIfConfirmed(Store_->DailyPuzzleManager(), StartDailyEvent(date));
}

void RandomPuzzleMenu::Describe(Fields& fields)
{
    MenuPanel::Describe(fields);
    fields("_ContinueButton", ContinueButton_)("_ContinueDifficultyLabel", ContinueDifficultyLabel_);
}

bool RandomPuzzleMenu::OnCall(std::string_view name, std::string_view argument)
{
    // The argument must parse as a difficulty and the name must match. "NewGame" with an unknown
    // difficulty falls through to the calls below, finds no entry there and returns false.
    if (const auto difficulty = ParseEnum<GameDifficulty>(argument); difficulty && name == "NewGame") {
        NewGame(*difficulty);
        return true;
    }
    return MenuPanel::OnCall(name, argument) ||
           CallByName(*this, name, {{"ContinueGame", &RandomPuzzleMenu::ContinueGame}});
}

void RandomPuzzleMenu::Refresh(const IFluxEvent* event)
{
    MenuPanel::Refresh(event);
    // The button is set only on the way into this panel, so it doesn't change while the panel is
    // closing.
    if (const auto* move = EventAs<BeginMenuTransitionEvent>(event); move && move->NextState == MenuType())
        SetActive(ContinueButton_, PuzzleInProgress(Store_->RandomPuzzleManager()) != nullptr);
    else if (EventAs<LanguageChangedEvent>(event))
        UpdateLocalizedFont(ContinueDifficultyLabel_, FontKeyEnum::NORMAL);
}

void RandomPuzzleMenu::NewGame(GameDifficulty difficulty)
{
    if (PuzzleInProgress(Store_->RandomPuzzleManager()))
        StartRoutine(StartGame(difficulty));
    else
        Dispatch(StartRandomEvent(difficulty));
}

Routine RandomPuzzleMenu::StartGame(GameDifficulty difficulty)
{
    return ReplaceIfConfirmed(Store_->RandomPuzzleManager(), StartRandomEvent(difficulty));
}

} // namespace Brevanto::Sudoku::Legacy
