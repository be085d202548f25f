/*
 * Runs the gift from push to pop. OnPush hides the collect button and starts a routine that opens
 * the box and then reveals the button. A press pays the hints at once and starts a second routine,
 * which shuts the box and pops the screen. Collected_ guards the payment and CloseButtonTriggered_
 * the pop.
 */
#include "screens/daily/ui_daily_gift_screen.h"

#include "engine/render/canvas.h"
#include "foundation/essentials/macros.h"
#include "foundation/screens/ui_manager.h"
#include "game/store/sudoku_store.h"
#include "services/audio/audio_manager.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(UIDailyGiftScreen);

namespace {

constexpr std::string_view GiftOpenState = "Gift_Open";

int32_t GiftHints()
{
    // The text and the payment both read the amount here, which keeps the number shown and the
    // number paid alike.
    return SudokuStore::Instance()->ConfigData().GiftRewardHints;
}

} // namespace

void UIDailyGiftScreen::Describe(Fields& fields)
{
    UIScreen::Describe(fields);
    fields("GiftShowOffset", GiftShowOffset)("GiftOpenOffset", GiftOpenOffset)("GiftCloseOffset", GiftCloseOffset);
    fields("CollectButtonAppearOffset", CollectButtonAppearOffset)("Header", Header)("GiftAnimator", GiftAnimator);
    fields("CollectButton", CollectButton)("CollectContainer", CollectContainer)("GiftText", GiftText);
}

void UIDailyGiftScreen::OnSetup()
{
    CollectButton->Initialize(LocalizationKeyEnum::COLLECT, FontKeyEnum::SHADOW);
    CollectButton->AddOnClickListener([this] { OnCollectButton(); });
}

void UIDailyGiftScreen::OnPush(const Data&)
{
    OnRefresh();
    Audio::AudioManager::Instance().PlayMusic(Audio::MusicKeysEnum::VictoryProfile);
    // The listener is added in OnSetup, but the guard is cleared on each push, so that a later
    // gift can be collected.
    Collected_ = false;
    SetLocalizedText(GiftText, LocalizationKeyEnum::IAP_HINTS, FontKeyEnum::ROBOTO_SHADOW, {.Args = {GiftHints()}});
    CollectContainer->Object().GetOrAdd<CanvasGroup>().SetAlpha(0);
    StartRoutine(GiftOpenRoutine());
    SetupStrings();
    PushFinished();
}

void UIDailyGiftScreen::Refresh(const IFluxEvent* fluxEvent)
{
    if (EventAs<LanguageChangedEvent>(fluxEvent))
        SetupStrings();
}

void UIDailyGiftScreen::SetupStrings()
{
    Header->SetupTitle(LocalizationKeyEnum::DAILY_GIFT, FontKeyEnum::LIGHT_SHADOW);
    Header->SetupSubtitle(LocalizationKeyEnum::DAILY_GIFT_DSC, FontKeyEnum::ROBOTO);
}

Routine UIDailyGiftScreen::GiftOpenRoutine()
{
    co_await Seconds{GiftShowOffset};
    GiftAnimator->SetBool(Macros::BOOL_HIDDEN, false);
    co_await Seconds{GiftOpenOffset};
    GiftAnimator->SetBool(Macros::BOOL_OPEN, true);
    // StateLength is wanted for the opening state. Read before the animator has entered it, it
    // would give the length of another state.
    co_await Until([this] { return GiftAnimator->StateName() == GiftOpenState; });
    co_await Seconds{GiftAnimator->StateLength() + CollectButtonAppearOffset};
    CollectContainer->PlayClip(0);
}

void UIDailyGiftScreen::OnCollectButton()
{
    // The flag is set before the payment, so presses that come while the box shuts pay nothing
    // more.
    if (std::exchange(Collected_, true))
        return;
    SudokuStore::Instance()->CollectDaily(GiftHints());
    StartRoutine(GiftCollectRoutine());
}

Routine UIDailyGiftScreen::GiftCollectRoutine()
{
    GiftAnimator->SetBool(Macros::BOOL_OPEN, false);
    co_await Seconds{GiftAnimator->StateLength() + GiftCloseOffset};
    // The close button still answers while the box shuts, and only one of the two may pop the screen.
    if (!std::exchange(CloseButtonTriggered_, true))
        UIManager::Instance().QueuePopTo(id());
}

} // namespace Brevanto::Sudoku::UI
