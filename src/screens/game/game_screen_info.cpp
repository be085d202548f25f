// What the game screen says, and which of its parts the settings let show.

#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localized_text.h"
#include "game/board/board_manager.h"
#include "game/store/sudoku_store.h"
#include "screens/daily/date_texts.h"
#include "screens/game/ui_game_screen.h"

namespace Brevanto::Sudoku::UI {
namespace {

const SettingsData& Settings()
{
    return SudokuStore::Instance()->SettingsData();
}

std::string TextOf(LocalizationKeyEnum key)
{
    return LocalizationManager::Instance()->GetTextValue(key);
}

} // namespace

// Also runs without a puzzle, in which case the error count is left as it was. When Date_ is set,
// the difficulty label shows that day and month instead of a difficulty.
void UIGameScreen::SetupStrings()
{
    constexpr FontKeyEnum Font = FontKeyEnum::ROBOTO;
    if (Puzzle_)
        SetLocalizedTextLiteral(ErrorsText_, "{0} {1}/{2}", Font,
                                {.Args = {TextOf(LocalizationKeyEnum::ERRORS), Puzzle_->Errors, Puzzle_->MaxErrors}});
    if (Date_)
        SetLocalizedTextLiteral(DifficultyText_, DayAndMonth(*Date_), Font);
    else
        SetLocalizedText(DifficultyText_, DifficultyKey_, Font);
    SetLocalizedText(QuickMarkText_, LocalizationKeyEnum::QUICK_MARK, Font);
    UpdateTimer();
}

// Redraws the clock only when the board's time differs from the one shown, and not while the game
// is paused or no longer being played. Existing may return null, hence the check before each use.
void UIGameScreen::OnLateFrame()
{
    const BoardManager* board = BoardManager::Existing();
    const bool running = board && !board->Paused() && Puzzle_ && Puzzle_->ProgressState == PuzzleProgressState::Playing;
    if (running && board->GetCurrentTimer() != ShownTime_)
        UpdateTimer();
}

void UIGameScreen::UpdateTimer()
{
    const BoardManager* board = BoardManager::Existing();
    if (!board)
        return;
    ShownTime_ = board->GetCurrentTimer();
    // The board answers zero until its entrance is over, while a continued game already has its time.
    if (ShownTime_.count() == 0 && Puzzle_)
        ShownTime_ = std::chrono::seconds(Puzzle_->ElapsedSeconds);
    // Minutes are not split into hours: 125 seconds read 2:05, and 3725 read 62:05.
    const int64_t seconds = ShownTime_.count();
    SetLocalizedTextLiteral(TimerText_, "{0}:{1:00}", FontKeyEnum::ROBOTO_SHADOW,
                            {.Args = {seconds / 60, seconds % 60}});
}

// Applies the settings to the screen's parts. Puzzle_ must be set, as it is read here without a
// check.
void UIGameScreen::UpdateVisibleUI()
{
    const SettingsData& settings = Settings();
    const bool limited = Puzzle_->MistakeLimitActive();
    SetActive(DifficultyText_, settings.DifficultyToggle);
    SetActive(TimerButton_, settings.TimeToggle);
    SetActive(ErrorsText_, limited);
    // The strip at the top goes only when the difficulty, the clock and the errors are all hidden.
    SetActive(TopInfoContainer_, settings.DifficultyToggle || settings.TimeToggle || limited);

    SetActive(QuickMarkContainer_, settings.QuickMarkToggle);
    UpdateAutoCompleteButton();
    ShowKeypadLayout();
    // Leaves the player's choice alone but works out the board's quick mark mode again, since the
    // setting that shows the switch may have changed.
    OnQuickMarkToggle(true, true);
}

void UIGameScreen::UpdateAutoCompleteButton()
{
    // Takes both a board that can be completed and the player's setting.
    const bool offered = AutocompleteAvailable_ && Settings().AutocompleteToggle;
    SetActive(AutoCompleteContainer_, offered);
    // Shared with the quick mark switch, so it stays while either of the two is wanted.
    SetActive(BottomBoardContainer_, offered || Settings().QuickMarkToggle);
}

void UIGameScreen::ShowKeypadLayout()
{
    // The two layouts hang on one setting with opposite signs, so exactly one is active.
    SetActive(BottomContainer1_, Settings().NumbersOnTopToggle);
    SetActive(BottomContainer2_, !Settings().NumbersOnTopToggle);
}

} // namespace Brevanto::Sudoku::UI
