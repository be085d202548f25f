// Loading, showing and closing of local ads.

#include "platform/common/local_ad_client.h"

#include "engine/render/display.h"
#include "engine/runtime.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

namespace Platform {
namespace {

// Calling an empty `std::function` throws `std::bad_function_call`, so an event that the game left
// unset is skipped here.
void CallIfSet(const std::function<void()>& callback)
{
    if (callback)
        callback();
}

/// A ninth of the display's width, but no more than a sixteenth of its height.
AdSize AdaptiveBannerSize()
{
    const Vec2 display = Display::Current().Size();
    // On a display of 1080 by 2400 the height is min(120, 150) = 120; on one of 1800 by 1600 it is
    // min(200, 100) = 100.
    return {display.x, std::round(std::min(display.x / 9, display.y / 16))};
}

} // namespace

bool AdFill::Has(AdKind kind) const
{
    switch (kind) {
    case AdKind::Banner: return Banner;
    case AdKind::Interstitial: return Interstitial;
    case AdKind::Rewarded: return Rewarded;
    }
    return false;
}

// Holds a plain reference to its client, so the client must outlive every banner that it hands
// out.
class LocalAdClient::LocalBanner final : public BannerView {
public:
    explicit LocalBanner(LocalAdClient& client) : Client_(client) {}

    void Show()
    {
        Size_ = AdaptiveBannerSize();
        Client_.ShowBanner(Size_);
        Visible_ = true;
    }

    void Hide() override
    {
        // The client hears of a hide once per show: a second `Hide`, a `Destroy` after it, or a
        // banner that was never filled does not reach `HideBanner`.
        if (std::exchange(Visible_, false))
            Client_.HideBanner();
    }

    void Destroy() override
    {
        // Makes the answer that `LoadBanner` may still have pending skip its callback.
        Destroyed = true;
        Hide();
    }

    AdSize Size() const override { return Size_; }

    std::atomic<bool> Destroyed = false;

private:
    LocalAdClient& Client_;
    AdSize Size_;
    bool Visible_ = false;
};

// An ad for one use: `Show` and `Destroy` both spend it, and a spent one answers `Show` with
// `OnFailedToShow`.
class LocalAdClient::LocalFullScreenAd final : public FullScreenAd {
public:
    LocalFullScreenAd(LocalAdClient& client, AdKind kind) : Client_(client), Kind_(kind) {}

    bool CanShow() const override { return !Spent_; }
    void Destroy() override { Spent_ = true; }

    void Show(FullScreenAdEvents events) override
    {
        if (std::exchange(Spent_, true))
            Client_.Raise([events] { CallIfSet(events.OnFailedToShow); });
        else
            Client_.Present(Kind_, events);
    }

private:
    LocalAdClient& Client_;
    AdKind Kind_;
    bool Spent_ = false;
};

void LocalAdClient::Initialize(std::function<void()> onReady)
{
    Raise([onReady] { CallIfSet(onReady); });
}

std::shared_ptr<BannerView> LocalAdClient::LoadBanner(const AdRequest& request, BannerEvents events)
{
    const auto banner = std::make_shared<LocalBanner>(*this);
    const bool filled = Fill(AdKind::Banner, request);
    if (filled)
        banner->Show();
    // The outcome is chosen now, but `Destroyed` is read when the callback runs, so a banner
    // destroyed in between gets no answer.
    Raise([banner, onAnswer = filled ? events.OnLoaded : events.OnFailedToLoad] {
        if (!banner->Destroyed)
            CallIfSet(onAnswer);
    });
    // Raised after the answer, so the game learns of the payment once it knows that the banner has
    // loaded.
    if (filled)
        Pay(events.OnPaid);
    return banner;
}

void LocalAdClient::LoadFullScreen(AdKind kind, const AdRequest& request, LoadCallback onAnswer)
{
    if (Fill(kind, request))
        Raise([onAnswer, ad = std::make_shared<LocalFullScreenAd>(*this, kind)] { onAnswer(ad, std::nullopt); });
    else
        Raise([onAnswer] { onAnswer(nullptr, "no fill"); });
}

void LocalAdClient::Pay(std::function<void(const AdPayment&)> onPaid)
{
    if (const auto payment = Payment(); payment && onPaid)
        Raise([onPaid = std::move(onPaid), payment] { onPaid(*payment); });
}

void LocalAdClient::Present(AdKind kind, const FullScreenAdEvents& events)
{
    // Set at once and not in a raised callback, so the game is covered before the ad starts.
    Runtime::Current().SetCovered(true);
    Pay(events.OnPaid);
    ShowFullScreen(kind, [this, kind, events](Ending ending) {
        // Captures the queue and not the client, because the callback runs later and needs nothing
        // else of it.
        Raise([&main = MainQueue_, kind, events, ending] {
            if (kind == AdKind::Rewarded && ending == Ending::Watched)
                CallIfSet(events.OnRewarded);
            // Exactly one of the two ends the ad. A rewarded ad that was watched raises
            // `OnRewarded` and then `OnClosed`; one closed early raises `OnClosed` alone.
            CallIfSet(ending == Ending::Failed ? events.OnFailedToShow : events.OnClosed);
            // Only now, so that the game cannot act between the reward and the close.
            main.Post([] { Runtime::Current().SetCovered(false); });
        });
    });
}

} // namespace Platform
