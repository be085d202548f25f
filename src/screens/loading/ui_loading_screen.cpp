/*
 * Covers a change of screens with a bar that fills by frames. `OnFocus` shows the cover and starts
 * the slow fill. `OnFocusLost` starts `WaitForFillRoutine`, which stops the slow fill, completes
 * the bar at the faster rate, plays the hiding animation and only then lets the base class lose
 * the focus. The bar's position lives in the animator, so the second fill goes on from where the
 * first stopped.
 */
#include "screens/loading/ui_loading_screen.h"

#include "engine/routines/scheduler.h"
#include "foundation/essentials/macros.h"
#include "foundation/essentials/ui_routines.h"
#include "foundation/localization/localized_text.h"
#include "foundation/screens/ui_manager.h"
#include "model/events/game_events.h"
#include "services/ads/ads_helper.h"
#include "services/audio/audio_manager.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(UILoadingScreen);

void UILoadingScreen::Describe(Fields& fields)
{
    UIScreen::Describe(fields);
    fields("LoadingBarAnimator", LoadingBarAnimator)("LoadingText", LoadingText);
}

void UILoadingScreen::OnSetup()
{
    // The base version is named on purpose: this class's own would start the closing routine and
    // could show the banner.
    UIScreen::OnFocusLost(std::nullopt);
    Animator->SetBool(Macros::BOOL_HIDDEN, true);
    LoadingBarAnimator->SetFloat(Macros::FLOAT_FILL, 0);
}

void UILoadingScreen::OnFocus(const OtherScreen& previous)
{
    Audio::AudioManager::Instance().PlayMusic(Audio::MusicKeysEnum::HomeProfile);
    UIScreen::OnFocus(previous);
    SetupStrings();
    PlayAnimator(true);
    LoadingBarAnimator->SetFloat(Macros::FLOAT_FILL, 0);
    RunSingleRoutine(DummyRoutine_, DummyFillLoadingBarRoutine(BaseFill_));
    AdsHelper::HideBanner();
}

void UILoadingScreen::OnFocusLost(const OtherScreen&)
{
    // With an empty stack the banner is shown; otherwise the top screen decides.
    if (const UIScreen* top = UIManager::Instance().GetTopScreen(); !top || top->AllowsBanner())
        AdsHelper::ShowBanner(0);
    RunRoutine(WaitForFillRoutine());
}

void UILoadingScreen::Refresh(const IFluxEvent* fluxEvent)
{
    if (EventAs<LanguageChangedEvent>(fluxEvent))
        SetupStrings();
}

void UILoadingScreen::SetupStrings()
{
    SetLocalizedText(LoadingText, LocalizationKeyEnum::LOADING, FontKeyEnum::NORMAL);
}

// After the pause an empty bar takes about 25 frames at 0.04, or 17 at 0.06, where the last step
// ends at 1.02. A full bar skips the loop but not the pause.
Routine UILoadingScreen::DummyFillLoadingBarRoutine(float fill)
{
    co_await Seconds{0.2f};
    for (float progress = LoadingBarAnimator->GetFloat(Macros::FLOAT_FILL); progress < 1;) {
        progress += fill;
        LoadingBarAnimator->SetFloat(Macros::FLOAT_FILL, progress);
        co_await NextFrame{};
    }
}

Routine UILoadingScreen::WaitForFillRoutine()
{
    // Without this both fills would write the same value in turn.
    DummyRoutine_.Kill();
    co_await DummyFillLoadingBarRoutine(FastFill_);
    PlayAnimator(false);
    // The animator enters the state that hides the cover in its next step.
    co_await NextFrame{};
    Utilities::WaitForAnimator(Animator, [this] { UIScreen::OnFocusLost(std::nullopt); });
}

} // namespace Brevanto::Sudoku::UI
