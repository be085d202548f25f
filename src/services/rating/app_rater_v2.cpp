/*
 * Runs a rating dialog whose hearts are buttons and whose appearance is left to animators. Setup
 * connects the buttons, Show replaces the callbacks and enters the rating state, and the
 * RatingDialog base moves on to feedback or closes. State changes come back through
 * OnStateChanged, which picks the panel and, except for feedback, sets the animator's flag.
 */
#include "services/rating/app_rater_v2.h"

#include "engine/core/statics.h"
#include "foundation/essentials/behaviour_ext.h"
#include "platform/device_info.h"

namespace Quorrel::AppRater {
namespace {

constexpr float PanelSwapDelay = 0.35f;

struct HeartDialogEvents {
    Signal<> Opened;
    Signal<> Closed;
};

} // namespace

REGISTER_COMPONENT(AppRaterV2);

Signal<>& AppRaterV2::OnAppRaterOpened()
{
    return Static<HeartDialogEvents>().Opened;
}

Signal<>& AppRaterV2::OnAppRaterClosed()
{
    return Static<HeartDialogEvents>().Closed;
}

void AppRaterV2::Describe(Fields& fields)
{
    fields("_animator", animator_)("_animatorBoolKey", animatorBoolKey_)("_RateAnimator", RateAnimator_);
    fields("_content", content_)("_stars", stars_)("_Feedback", Feedback_);
    fields("_CloseButton", CloseButton_)("_SendRateButton", SendRateButton_);
    fields("_SendFeedbackButton", SendFeedbackButton_);
}

void AppRaterV2::Setup()
{
    CloseButton_->OnClick.Connect(*this, [this] { OnCloseButtonClicked(); });
    SendRateButton_->OnClick.Connect(*this, [this] { OnSendRate(); });
    SendFeedbackButton_->OnClick.Connect(*this, [this] { OnSendFeedback(); });
    // Each button is bound to its key in stars_, so a click reports that number.
    for (const auto& [value, heart] : stars_)
        heart->OnClick.Connect(*this, std::bind_front(&AppRaterV2::OnHeartClicked, this, value));
}

void AppRaterV2::Show(const Referable& owner, std::function<void(int32_t)> onStarsGiven, std::function<void()> onClosed,
                      std::function<void()> onFeedbackSent, std::function<void()> onOpenStore)
{
    Listen(owner, std::move(onStarsGiven), std::move(onClosed), std::move(onOpenStore));
    Replace(OnFeedbackSent_, owner, std::move(onFeedbackSent));
    // Raised with the new callbacks connected but before the state changes, so CurrentState still
    // gives the earlier one.
    OnAppRaterOpened().Raise();
    ChangeState(AppRaterState::InAppRate);
}

void AppRaterV2::OnHeartClicked(int32_t value)
{
    CurrentStars_ = value;
    RateAnimator_->SetFloat("Rate", static_cast<float>(value));
}

void AppRaterV2::OnSendFeedback()
{
    if (SendFeedback(Feedback_->Text(), " Device: " + Platform::DeviceInfo::Current().Describe().Model))
        OnFeedbackSent_.Raise();
}

void AppRaterV2::OnStateChanged()
{
    // Feedback returns before the animator is touched, so the dialog stays up while its panel is
    // swapped 0.35 seconds later.
    if (State_ == AppRaterState::Feedback)
        return BehaviourExt::DelayedInvoke(*this, std::bind_front(&AppRaterV2::ShowPanelOfState, this), PanelSwapDelay);

    if (State_ == AppRaterState::InAppRate) {
        ShowPanelOfState();
        // The top rating is chosen at first, so sending without a click on a heart leads to the
        // store.
        OnHeartClicked(TopRating);
    }
    if (animator_)
        animator_->SetBool(animatorBoolKey_, State_ == AppRaterState::InAppRate);
}

// Reads State_ when it runs, not when it was scheduled, so a dialog closed during the delay is
// left as it is.
void AppRaterV2::ShowPanelOfState()
{
    // A closing dialog keeps its panel while it fades.
    if (State_ == AppRaterState::None)
        return;
    for (const auto& [state, panel] : content_)
        panel->SetActive(state == State_);
}

} // namespace Quorrel::AppRater
