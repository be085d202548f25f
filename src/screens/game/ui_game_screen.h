// The screen around the board: the clock and the counters above it, the commands and the keypad below.

#pragma once

#include "engine/assets/template.h"
#include "engine/data/ticks.h"
#include "engine/render/sprite.h"
#include "foundation/screens/ui_screen.h"
#include "model/events/app_states.h"
#include "screens/game/on_boarding_elements.h"
#include "screens/widgets/command_button.h"
#include "screens/widgets/fill_string_button.h"
#include "screens/widgets/text_button.h"

#include <array>
#include <chrono>
#include <memory>
#include <optional>

namespace Brevanto::Sudoku {
struct BoardCellUpdateEvent;
struct SudokuPuzzle;
} // namespace Brevanto::Sudoku

namespace Brevanto::Sudoku::UI {

/// It hands presses to the board, and mirrors the board's events as the store passes them on.
///
/// Pushed with `DATA_PUZZLE`, `DATA_CONTINUE`, either `DATA_DIFFICULTY` or `DATA_DATE`, and for the tutorial `DATA_ID`.
/// The tutorial switches off its first raycaster, and shows only the part of its second animation helper.
class UIGameScreen final : public UIScreen {
public:
    void Describe(Fields& fields) override;

    void OnPush(const Data& data) override;
    void OnPop() override;
    void OnFocus(const OtherScreen& oldScreen) override;
    void OnFocusLost(const OtherScreen& oldScreen) override;
    void OnLoadingFocus() override;
    void OnLoadingFocusLost() override;
    bool AllowsBanner() const override { return !IsTutorial(); }
    void OnRefresh() override;
    void Refresh(const IFluxEvent* event) override;

private:
    // ui_game_screen.cpp
    void OnSetup() override;
    bool HasDelayAnim() const override { return !IsTutorial() && UIScreen::HasDelayAnim(); }
    bool IsTutorial() const { return GameState_ == GameState::OnBoarding; }
    static bool SkipFocusAnimation(const OtherScreen& oldScreen);
    void ReadParameters(const Data& data);
    void HideAnimatedParts();
    void LoadBoard(bool entranceAnimation, bool isSecondLife);
    void StartFocusGainAnimation();
    void OnAutoCompleteAvailable(bool showMessage);
    Routine PlayAnimationRoutine();
    Routine OnFocusGainAnimationRoutine();
    Routine ShowExtraScreensRoutine();

    // game_screen_info.cpp
    void OnLateFrame() override;
    void SetupStrings();
    void UpdateTimer();
    void UpdateVisibleUI();
    void UpdateAutoCompleteButton();
    void ShowKeypadLayout();

    // game_screen_buttons.cpp
    void SetupButtons();
    /// A handler that does nothing once the game is as good as won.
    std::function<void()> WhileInPlay(std::function<void()> handler) const;
    void OnTimerButtonClick(bool updateGameState);
    void OnQuickMarkToggle(bool instant, bool onlyVisualUpdate);
    void OnHomeButtonClick();
    void OnThemeButtonClick();
    void OnSettingsButtonClick();
    void OnAutoCompleteButton();

    // game_screen_keypad.cpp
    void LoadBottomContainerButtons(bool showOnlyFillNumbers);
    void LoadKeys(SceneObject& layout);
    void LoadCommands(SceneObject& layout);
    void UpdateCommands();
    void SelectFillStringButton(int value);
    void MarkQuickMarkKey();
    void OnCellUpdate(const BoardCellUpdateEvent& event);
    void OnUndoButtonClick();
    void OnEraseButtonClick();
    void OnNotesButtonClick();
    void OnHintsButtonClick();

    // game_screen_tutorial.cpp
    void FocusOnBoarding();
    Routine ShowOnBoardingUI();
    void RepositionOnBoardingUI();
    void CloseOnBoardingUI();
    void FinishOnBoarding();
    OnBoardingElements* OnBoardingPointer() const;

    static constexpr int NoKey = -1;

    // Authored

    /// Seconds.
    float ToggleSwitchSpeed_ = 0.5f;
    Ref<Button> HomeButton_;
    Ref<Button> ThemeButton_;
    Ref<Button> SettingsButton_;
    Ref<SceneObject> TopInfoContainer_;
    Ref<Label> DifficultyText_;
    Ref<Label> ErrorsText_;
    Ref<Label> TimerText_;
    Ref<Button> TimerButton_;
    Ref<Image> TimerIconShadow_;
    Ref<Image> TimerIconMain_;
    Ref<Image> TimerIconOverlay_;
    /// The running face, then the paused one.
    std::array<Sprite, 2> TimerShadowSprites_;
    std::array<Sprite, 2> TimerMainSprites_;
    Ref<SceneObject> BottomBoardContainer_;
    Ref<SceneObject> AutoCompleteContainer_;
    Ref<TextButton> AutoCompleteButton_;
    Ref<SceneObject> QuickMarkContainer_;
    Ref<Button> QuickMarkButton_;
    Ref<Label> QuickMarkText_;
    /// The keys above the commands, and below them.
    Ref<SceneObject> BottomContainer1_;
    Ref<SceneObject> BottomContainer2_;
    /// One of each for either layout.
    std::vector<Ref<Quorrel::AnimationHelper>> NotesToggleOn_;
    std::vector<Ref<Quorrel::AnimationHelper>> NotesToggleOff_;
    Template OnBoardingTemplate_;

    // State

    std::vector<Ref<FillStringButton>> FillStringButtons_;
    std::vector<Ref<CommandButton>> CommandButtons_;
    /// The layout that those two lists are of; empty when they must be built anew.
    Ref<SceneObject> OldVisibleBottomContainer_;
    RoutineHandle OnFocusHandle_;
    std::shared_ptr<SudokuPuzzle> Puzzle_;
    /// The day of a daily game.
    std::optional<Ticks> Date_;
    LocalizationKeyEnum DifficultyKey_ = LocalizationKeyEnum::None;
    std::chrono::seconds ShownTime_{};
    GameState GameState_ = GameState::None;
    Ref<SceneObject> OnBoardingOverlay_;
    bool OnBoardingStarted_ = false;
    bool AutocompleteAvailable_ = false;
    bool IsContinueGame_ = false;
    /// Since the last time that its parts were animated in.
    bool LostFocus_ = false;
    bool QuickMarkToggleOn_ = false;
    bool TimerPaused_ = false;
};

} // namespace Brevanto::Sudoku::UI
