/*
 * Watches the game's store from start to destruction and answers its events with calls on the ad
 * manager. Refresh tests the event against one type after another and acts on the first match, so
 * an event of another type has no effect. A hint request takes the longest path: OfferHint asks
 * the player in a message box, shows a rewarded ad after a yes, and leaves the rest to whoever
 * handles HintAdGainedEvent.
 */
#include "services/ads/ads_observer.h"

#include "model/events/menu_events.h"
#include "model/events/sk_dispatcher.h"
#include "services/ads/ads_manager.h"
#include "services/message_box_link.h"
#include "services/store_link.h"

namespace Brevanto::Sudoku {
namespace {

Quorrel::Essentials::Flux::IStore* ObservedStore()
{
    return SKDispatcher::Instance().GetStore(GameStoreID);
}

} // namespace

REGISTER_COMPONENT(AdsObserver);

void AdsObserver::OnStart()
{
    if (auto* store = ObservedStore())
        store->RegisterObserver(this);
}

void AdsObserver::OnDestroyed()
{
    if (auto* store = ObservedStore())
        store->UnregisterObserver(this);
}

void AdsObserver::Refresh(const IFluxEvent* event)
{
    using Quorrel::Ads::AdsManager;
    using Quorrel::Essentials::Flux::EventAs;

    if (EventAs<MenuTransitionFinishEvent>(event)) {
        if (StoreLink::Current().RenderState() == GameRenderState::Puzzle)
            AdsManager::Instance().RequestBanner();
        else
            AdsManager::Instance().HideBanner();
    } else if (EventAs<OnResultReceivedEvent>(event)) {
        AdsManager::Instance().HideBanner();
    } else if (EventAs<HintRequestEvent>(event)) {
        // The question is put only when an ad is ready to follow a yes and there is a box to ask
        // it in.
        if (AdsManager::Instance().HasRewarded() && MessageBoxLink::IsOffered())
            StartRoutine(OfferHint());
    } else if (EventAs<ShowInterstitialEvent>(event)) {
        if (AdsManager::Instance().HasInterstitial())
            AdsManager::Instance().ShowInterstitial();
    }
}

Routine AdsObserver::OfferHint()
{
    const auto question = BehaviourExt::StartResultRoutine<DialogResult>(*this, [](ResultSink<DialogResult> result) {
        return MessageBoxLink::Current().ShowMessageCR(std::move(result), "REWARD_FOR_HINT", "YES", "NO", "");
    });
    co_await question.routine;
    // A box that is destroyed while open gives no answer, and that would read as a yes.
    if (!MessageBoxLink::IsOffered() || question.Value() != DialogResult::Yes)
        co_return;
    // The hint is not given here: the event goes out only from the callback that is passed to the
    // ad manager.
    Quorrel::Ads::AdsManager::Instance().ShowRewarded([] { SKDispatcher::Instance().Dispatch(HintAdGainedEvent{}); },
                                                      nullptr);
}

} // namespace Brevanto::Sudoku
