// The rating dialog with hearts, which animators show and fill. Its template is rating/heart_dialog.

#pragma once

#include "engine/motion/animator.h"
#include "engine/ui/text_input.h"
#include "services/rating/rating_dialog.h"

namespace Quorrel::AppRater {

class AppRaterV2 final : public Component, public RatingDialog {
public:
    static Signal<>& OnAppRaterOpened();
    /// Nothing raises it.
    static Signal<>& OnAppRaterClosed();

    void Describe(Fields& fields) override;

    /// The callbacks, which may be empty, last until `owner` shows it again or is destroyed.
    void Show(const Referable& owner, std::function<void(int32_t)> onStarsGiven, std::function<void()> onClosed,
              std::function<void()> onFeedbackSent, std::function<void()> onOpenStore);

    void OnHeartClicked(int32_t value);
    void OnSendFeedback();

private:
    void OnCreated() override { Setup(); }
    void OnStateChanged() override;

    void Setup();
    void ShowPanelOfState();

    /// May be left out.
    Ref<Animator> animator_;
    std::string animatorBoolKey_ = "PopUp_ON";
    Ref<Animator> RateAnimator_;
    AppRaterPanelDict content_;
    Essentials::UDictionary<int32_t, Ref<Button>> stars_;
    Ref<Button> CloseButton_;
    Ref<Button> SendRateButton_;
    Ref<Button> SendFeedbackButton_;
    Ref<TextInput> Feedback_;
    Signal<> OnFeedbackSent_;
};

} // namespace Quorrel::AppRater
