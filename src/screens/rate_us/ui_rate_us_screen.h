// The rating dialog: five hearts lead to the store, fewer to a feedback mail.

#pragma once

#include "engine/ui/text_input.h"
#include "foundation/essentials/udictionary.h"
#include "foundation/screens/ui_screen.h"
#include "screens/widgets/text_button.h"
#include "screens/widgets/ui_header.h"
#include "services/rating/app_rater_state.h"

namespace Brevanto::Sudoku::UI {

class UIRateUsScreen final : public UIScreen {
public:
    using AppRaterState = Quorrel::AppRater::AppRaterState;

    void Describe(Fields& fields) override;

    void OnPush(const Data& data) override;
    void OnPop() override { PopFinished(); }
    void OnCloseButton() override;
    void Refresh(const IFluxEvent* fluxEvent) override;

    void OnHeartClicked(int value);
    void OnSendRate();
    void OnSendFeedback();
    void OnStoreOpen();
    void ChangeState(AppRaterState state);

private:
    static constexpr int AllHearts = 5;

    void OnSetup() override;
    void SetupStrings();
    void ShowPanel(AppRaterState state);
    Routine RateUsOpenAnimationRoutine();
    void UpdateStars(float from, float to, std::function<void()> onComplete = {});
    void RevealDescription();

    /// Seconds before the first heart fills.
    float RateUsShowOffset_ = 0.5f;
    /// Seconds from then until the others begin to.
    float InitialFillOffset_ = 0.5f;
    /// Seconds for each heart.
    float HeartFillSpeed_ = 0.5f;
    Quorrel::Essentials::UDictionary<AppRaterState, Ref<SceneObject>> Content_;
    /// By their values, from 1.
    Quorrel::Essentials::UDictionary<int, Ref<Button>> Stars_;

    Ref<UIHeader> RateUsHeader_;
    Ref<Label> RateUsLabel_;
    /// Fills the hearts up to its float "Rate".
    Ref<Engine::Animator> RateUsAnimator_;
    /// Hidden by its canvas group until there is a rating; clip 0 shows it.
    Ref<Quorrel::AnimationHelper> RateUsContainer_;
    Ref<TextButton> SendRateButton_;

    Ref<UIHeader> FeedbackHeader_;
    Ref<Label> FeedbackPlaceholder_;
    Ref<TextInput> FeedbackTextField_;
    Ref<TextButton> SendFeedbackButton_;

    /// 0 until the opening has filled the hearts or the player has tapped one.
    int CurrentStars_ = 0;
    RoutineHandle Opening_;
};

} // namespace Brevanto::Sudoku::UI
