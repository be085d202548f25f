// The game screen's buttons, other than those of the keypad.

#include "engine/motion/tween.h"
#include "foundation/essentials/button_ext.h"
#include "foundation/essentials/macros.h"
#include "foundation/screens/ui_manager.h"
#include "game/board/board_manager.h"
#include "game/store/sudoku_store.h"
#include "screens/game/ui_game_screen.h"
#include "screens/settings/settings_tab.h"

namespace Brevanto::Sudoku::UI {

// Wires the buttons, then brings the clock, the quick mark switch and the autocomplete container
// to their starting look. Handlers wrapped in WhileInPlay do nothing while the board is finishing;
// the quick mark switch is not wrapped.
void UIGameScreen::SetupButtons()
{
    using Quorrel::ButtonExt::AddOnClickListener;
    AddOnClickListener(HomeButton_, WhileInPlay([this] { OnHomeButtonClick(); }));
    AddOnClickListener(ThemeButton_, WhileInPlay([this] { OnThemeButtonClick(); }));
    AddOnClickListener(SettingsButton_, WhileInPlay([this] { OnSettingsButtonClick(); }));
    AddOnClickListener(TimerButton_, WhileInPlay([this] { OnTimerButtonClick(true); }));
    AddOnClickListener(QuickMarkButton_, [this] { OnQuickMarkToggle(false, false); });
    AutoCompleteButton_->Initialize(LocalizationKeyEnum::AUTOCOMPLETE, FontKeyEnum::ROBOTO_BOLD);
    AutoCompleteButton_->AddOnClickListener(WhileInPlay([this] { OnAutoCompleteButton(); }));

    // Turning the clock's face over from paused draws the running one.
    TimerPaused_ = true;
    // False redraws the icons only, so the board is neither paused nor resumed during setup.
    OnTimerButtonClick(false);
    OnQuickMarkToggle(true, true);
    SetActive(AutoCompleteContainer_, false);
}

std::function<void()> UIGameScreen::WhileInPlay(std::function<void()> handler) const
{
    // The board is asked at each press, not when the button is wired, so one wrapper serves for
    // the screen's whole life.
    return [handler = std::move(handler)] {
        if (!BoardManager::Instance().IsFinishing())
            handler();
    };
}

void UIGameScreen::OnTimerButtonClick(bool updateGameState)
{
    // Flipped first, because the icons and the call to the board below both go by the new value.
    TimerPaused_ = !TimerPaused_;
    // The flag is the index: face 0 is for the running clock and face 1 for the paused one.
    const auto show = [this](const Ref<Image>& icon, const std::array<Sprite, 2>& faces) {
        if (icon)
            icon->SetSprite(faces[TimerPaused_]);
    };
    show(TimerIconShadow_, TimerShadowSprites_);
    show(TimerIconMain_, TimerMainSprites_);
    show(TimerIconOverlay_, TimerMainSprites_);

    if (updateGameState && TimerPaused_)
        BoardManager::Instance().PauseGame(true);
    else if (updateGameState)
        BoardManager::Instance().ResumeGame(false);
}

void UIGameScreen::OnQuickMarkToggle(bool instant, bool onlyVisualUpdate)
{
    if (!onlyVisualUpdate)
        QuickMarkToggleOn_ = !QuickMarkToggleOn_;
    // A mode whose switch is out of sight could not be turned off.
    const bool switchShows = SudokuStore::Instance()->SettingsData().QuickMarkToggle && !IsTutorial();
    // Only the board's mode is forced off. QuickMarkToggleOn_ keeps the player's choice, which
    // applies again when the switch returns.
    BoardManager::Instance().QuickMarkMode = QuickMarkToggleOn_ && switchShows;

    Engine::Animator& knob = *QuickMarkButton_->Object().Get<Engine::Animator>();
    const auto draw = [&knob](float position) { knob.SetFloat(Macros::FLOAT_STATE, position); };
    // The knob's scale is inverted: 0 is on and 1 is off.
    const float target = QuickMarkToggleOn_ ? 0 : 1;
    // Stops a slide still under way, so two tweens never write the same float. The new one starts
    // from the present value: a press at 0.4 on the way to 0 goes from 0.4 back to 1.
    KillTweens(knob);
    if (instant)
        draw(target);
    else
        TweenFloat(knob, knob.GetFloat(Macros::FLOAT_STATE), target, ToggleSwitchSpeed_, draw);
}

void UIGameScreen::OnHomeButtonClick()
{
    // Nothing may be offered or pressed while the board goes.
    StopAllRoutines();
    // The qualified name runs the base class's version, even where this class overrides it.
    UIScreen::OnFocusLost({});
    // Leaving for home is passed as a callback to the board's exit, not done right here.
    BoardManager::Instance().ExitPuzzle([] { SudokuStore::Instance()->LeaveGameForHome(); },
                                        BoardManager::UsualExitDelay);
}

void UIGameScreen::OnThemeButtonClick()
{
    UIManager::Instance().QueuePush(ScreenIDs::THEME_SCREEN);
}

void UIGameScreen::OnSettingsButtonClick()
{
    UIManager::Instance().QueuePush(ScreenIDs::SETTINGS_SCREEN, Data().Add(Macros::DATA_ID, Settings_Tab::Settings));
}

void UIGameScreen::OnAutoCompleteButton()
{
    BoardManager::Instance().AutoComplete();
    UpdateCommands();
    UIScreen::OnFocusLost({});
}

} // namespace Brevanto::Sudoku::UI
