/*
 * Runs a dialog of two panels, one for the rating and one for written feedback. A push shows the
 * rating panel and starts a routine that fills the hearts, which a tap on a heart cuts short.
 * Sending then goes by CurrentStars_: a full rating opens the store and closes the dialog, a lower
 * one changes to the feedback panel, whose text ends up in a mail link. Closing stores the number
 * of wins in the configuration, and sending feedback replaces that number afterwards.
 */
#include "screens/rate_us/ui_rate_us_screen.h"

#include "engine/motion/tween.h"
#include "engine/render/canvas.h"
#include "engine/routines/scheduler.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/essentials/email_helper.h"
#include "foundation/essentials/macros.h"
#include "foundation/essentials/utilities/contact.h"
#include "game/store/sudoku_store.h"
#include "model/progress/statistics_manager.h"
#include "model/saturating.h"
#include "platform/device_info.h"
#include "platform/links.h"
#include "services/audio/audio_manager.h"

#include <fmt/format.h>

#include <cmath>

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(UIRateUsScreen);

using Analytics::AnalyticsManager;
using APPRATER = AnalyticsManager::APPRATER;

namespace {

// The device's details go into the subject, so the body holds the player's words alone.
std::string FeedbackLink(std::string_view feedback)
{
    const Platform::DeviceInfo& device = Platform::DeviceInfo::Current();
    const std::string subject = fmt::format("Feedback {}  Platform: {}  Version: {} Device: {}", device.ProductName,
                                            device.PlatformName, device.AppVersion(), device.Describe().Model);
    return Quorrel::Essentials::EmailHelper::MailLink(Utilities::SupportAddress(), subject, feedback);
}

} // namespace

void UIRateUsScreen::Describe(Fields& fields)
{
    UIScreen::Describe(fields);
    fields("_RateUsShowOffset", RateUsShowOffset_)("_InitialFillOffset", InitialFillOffset_);
    fields("_HeartFillSpeed", HeartFillSpeed_)("_Content", Content_)("_Stars", Stars_);
    fields("_RateUsHeader", RateUsHeader_)("_RateUsLabel", RateUsLabel_)("_RateUsAnimator", RateUsAnimator_);
    fields("_RateUsContainer", RateUsContainer_)("_SendRateButton", SendRateButton_);
    fields("_FeedbackHeader", FeedbackHeader_)("_FeedbackPlaceholder", FeedbackPlaceholder_);
    fields("_FeedbackTextField", FeedbackTextField_)("_SendFeedbackButton", SendFeedbackButton_);
}

void UIRateUsScreen::OnSetup()
{
    SendRateButton_->AddOnClickListener([this] { OnSendRate(); });
    SendFeedbackButton_->AddOnClickListener([this] { OnSendFeedback(); });
    // Each handler copies its heart's key, which is the rating that a tap on it gives.
    for (const auto& heart : Stars_)
        heart.second->OnClick.Connect(*this, [this, value = heart.first] { OnHeartClicked(value); });
}

void UIRateUsScreen::OnPush(const Data&)
{
    OnRefresh();
    // The last visit may have ended on the feedback panel, so the rating panel is asked for at
    // every push.
    ShowPanel(AppRaterState::InAppRate);
    RateUsContainer_->Object().GetOrAdd<CanvasGroup>().SetAlpha(0);
    Audio::AudioManager::Instance().PlayMusic(Audio::MusicKeysEnum::HomeProfile);
    // Zero also tells the next tap that the description is still hidden and has to be revealed.
    CurrentStars_ = 0;
    RateUsAnimator_->SetFloat(Macros::FLOAT_RATE, 0);
    RunSingleRoutine(Opening_, RateUsOpenAnimationRoutine());
    SetupStrings();
    PushFinished();
}

// Sending a rating of five or a feedback ends here too, so CLOSED is logged in those cases as
// well.
void UIRateUsScreen::OnCloseButton()
{
    UIScreen::OnCloseButton();
    AnalyticsManager::Instance().LogAppRater(APPRATER::CLOSED);
    SudokuStore::Instance()->ConfigData().AppRater_GamesWhenShown = StatisticsManager::StatsData().TotalWins();
}

void UIRateUsScreen::Refresh(const IFluxEvent* fluxEvent)
{
    if (EventAs<LanguageChangedEvent>(fluxEvent))
        SetupStrings();
}

void UIRateUsScreen::SetupStrings()
{
    using enum LocalizationKeyEnum;
    RateUsHeader_->SetupTitle(RATE, FontKeyEnum::LIGHT_SHADOW);
    RateUsHeader_->SetupSubtitle(RATE_APP, FontKeyEnum::ROBOTO);
    FeedbackHeader_->SetupTitle(APPRATER_FEEDBACK, FontKeyEnum::LIGHT_SHADOW);
    FeedbackHeader_->SetupSubtitle(APPRATER_FEEDBACK_TEXT, FontKeyEnum::ROBOTO);
    SetLocalizedText(RateUsLabel_, APPRATER_MSG_DESC, FontKeyEnum::BOLD_SHADOW);
    SetLocalizedText(FeedbackPlaceholder_, APPRATER_FEEDBACK_DESC, FontKeyEnum::SHADOW);
}

// With the default times the first heart fills from 0.5 s to 1 s, and the other four start at 1 s
// and take 2 s, so the opening ends after about 3 s. A shorter InitialFillOffset_ would cut the
// first heart's filling off, since the second call kills the running tween.
Routine UIRateUsScreen::RateUsOpenAnimationRoutine()
{
    co_await Seconds{RateUsShowOffset_};
    UpdateStars(0, 1);
    co_await Seconds{InitialFillOffset_};
    // The rating becomes five only when the filling is complete, together with the reveal of the
    // description.
    UpdateStars(1, AllHearts, [this] {
        CurrentStars_ = AllHearts;
        RevealDescription();
    });
}

void UIRateUsScreen::UpdateStars(float from, float to, std::function<void()> onComplete)
{
    // Two tweens at once would both drive the animator's rate.
    KillTweens(*this);
    // A change of less than one heart still takes a whole heart's time. At the default 0.5 s,
    // going from 1 to 5 takes 2 s, and going from 2.4 to 2 takes 0.5 s rather than 0.2 s.
    const float seconds = HeartFillSpeed_ * std::max(1.0f, std::abs(from - to));
    const auto fill = [this](float rate) { RateUsAnimator_->SetFloat(Macros::FLOAT_RATE, rate); };
    TweenFloat(*this, from, to, seconds, fill).OnComplete(std::move(onComplete));
}

void UIRateUsScreen::RevealDescription()
{
    RateUsContainer_->PlayClip(0);
}

// The choice counts from the tap, whatever the hearts show yet, and the opening must not replace it with five.
void UIRateUsScreen::OnHeartClicked(int value)
{
    Opening_.Kill();
    // The exchange hands back the rating before this tap. Only a zero there reveals the
    // description, so later taps do not play the clip again.
    if (std::exchange(CurrentStars_, value) == 0)
        RevealDescription();
    // Starts from what the hearts show at this moment, so a tap in the middle of a filling makes
    // no jump.
    UpdateStars(RateUsAnimator_->GetFloat(Macros::FLOAT_RATE), static_cast<float>(value));
}

void UIRateUsScreen::OnSendRate()
{
    AnalyticsManager::Instance().LogAppRater(APPRATER::STARS, CurrentStars_);
    if (CurrentStars_ < AllHearts)
        return ChangeState(AppRaterState::Feedback);
    OnStoreOpen();
    OnCloseButton();
}

void UIRateUsScreen::OnStoreOpen()
{
    SudokuStore& store = *SudokuStore::Instance();
    store.ConfigData().AppRater_DontShowAgain = true;
    store.RedirectAppRaterToStore();
}

void UIRateUsScreen::OnSendFeedback()
{
    // With no text the dialog stays open, and nothing is logged or stored.
    if (FeedbackTextField_->Text().empty())
        return;
    // Built before the dialog closes, so the link does not depend on what closing does to the text
    // field.
    const std::string link = FeedbackLink(FeedbackTextField_->Text());
    OnCloseButton();
    Platform::Links::Current().Open(link);

    const int32_t wins = StatisticsManager::StatsData().TotalWins();
    // Has to come after OnCloseButton, which has just stored the plain number of wins. With 12
    // wins, 12 is stored there and 24 here.
    SudokuStore::Instance()->ConfigData().AppRater_GamesWhenShown = SaturatingAdd(wins, wins);
    AnalyticsManager::Instance().LogAppRater(APPRATER::FEEDBACK);
}

void UIRateUsScreen::ChangeState(AppRaterState state)
{
    if (state == AppRaterState::None)
        return OnCloseButton();
    ShowPanel(state);
    // Coming back to the rating panel counts as a tap on the fifth heart, so no opening is needed
    // to set a rating.
    if (state == AppRaterState::InAppRate)
        OnHeartClicked(AllHearts);
}

void UIRateUsScreen::ShowPanel(AppRaterState state)
{
    for (const auto& [panelState, panel] : Content_)
        SetActive(panel, panelState == state);
}

} // namespace Brevanto::Sudoku::UI
