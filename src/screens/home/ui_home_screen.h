// The main menu: the daily gift, the daily challenge, the game in progress, a new game and four shortcuts.

#pragma once

#include "engine/render/sprite.h"
#include "foundation/screens/ui_screen.h"
#include "screens/widgets/text_button.h"

namespace Brevanto::Sudoku::UI {

/// It also keeps the rule that a collected gift comes back at the next local midnight.
class UIHomeScreen final : public UIScreen {
public:
    void Describe(Fields& fields) override;

    void OnPush(const Data& data) override;
    void OnPop() override { PopFinished(); }
    void OnFocus(const OtherScreen& oldScreen) override;
    void OnFocusLost(const OtherScreen& oldScreen) override;
    void OnLoadingFocusLost() override;
    void Refresh(const IFluxEvent* fluxEvent) override;

    /// For a debugger.
    static void EnabledDailyGift();

private:
    void OnSetup() override;
    void SetupStrings();
    void ControlContinueButton();
    void AnimateFocus(bool gained, const OtherScreen& other);

    void ControlDailyButton();
    Routine UpdateTimerRoutine();

    Ref<Label> NameSecondary;
    Ref<Label> Slogan;
    /// Brings the layout in (clip 0) and takes it out (clip 1), to make way for the difficulty window.
    Ref<Quorrel::AnimationHelper> HomeAnimationHelper;

    Ref<Button> DailyGiftButton;
    Ref<SceneObject> DailyGiftTimerContainer;
    Ref<Label> DailyGiftTimer;

    Ref<Label> IconMonthText;
    Ref<Label> IconDayText;
    Ref<Label> CardDateText;
    Ref<Label> CardText;
    Ref<TextButton> DailyChallengeButton;

    Ref<TextButton> ContinueGameButton;
    Ref<SceneObject> ContinueGameContainer;
    Ref<Image> ContinueGameIconMain;
    Ref<Image> ContinueGameIconShadow;
    Ref<Label> ContinueGameText;

    Ref<TextButton> NewGameButton;
    Ref<Label> TrophiesText;
    Ref<Button> TrophiesButton;
    Ref<Label> StatisticsText;
    Ref<Button> StatisticsButton;
    Ref<Label> DailyText;
    Ref<Button> DailyButton;
    Ref<Label> SettingsText;
    Ref<Button> SettingsButton;

    RoutineHandle DailyTimerHandle_;
};

} // namespace Brevanto::Sudoku::UI
