// The ad manager's set-up and poll, and its interstitial and rewarded slots.

#include "services/ads/ads_manager.h"

#include "engine/data/strings.h"
#include "engine/scene/scene_object.h"
#include "services/ads/network_adapters.h"

#include <utility>

namespace Quorrel::Ads {
namespace {

constexpr float PollSeconds = 0.25f;

/// Asks each adapter in turn until one has an ad ready.
template <typename Kind>
Routine WalkCascade(std::vector<std::shared_ptr<Kind>> cascade)
{
    using State = typename Kind::SlotState;
    for (const auto& adapter : cascade) {
        adapter->Request();
        co_await Until([] { return Kind::State() != State::Requesting; });
        // The game may have begun to show the ad in the frame in which it arrived.
        if (const State state = Kind::State(); state != State::RequestFailed && state != State::None)
            co_return;
    }
    Kind::OnCascadeFailed();
}

/// By value, because the callback may replace itself.
void CallIfSet(std::function<void()> callback)
{
    if (callback)
        RunGuarded(callback);
}

} // namespace

REGISTER_COMPONENT(AdsManager);

template <typename Kind>
template <typename Adapter>
void AdsManager::Sources<Kind>::CreateAdapters(const AdDataDictionary& units)
{
    Adapters.Clear();
    for (const auto& [key, unit] : units) {
        if (unit && unit->Source == AdSource::Network && !unit->Code().empty())
            Adapters.Add(AsciiLower(key), std::make_shared<Adapter>())->Initialize(unit->Code());
    }
}

template <typename Kind>
void AdsManager::Sources<Kind>::Order(const std::string& keys)
{
    Cascade.clear();
    for (const std::string& key : Split(AsciiLower(keys), ',')) {
        if (!key.empty() && Adapters.ContainsKey(key))
            Cascade.push_back(Adapters.At(key));
    }
}

AdsManager& AdsManager::Instance()
{
    return *Static<Ref<AdsManager>>();
}

bool AdsManager::IsInitialized()
{
    return Static<Ref<AdsManager>>() && Instance().Initialized_;
}

void AdsManager::Describe(Fields& fields)
{
    fields("_CascadeRequestDelay", CascadeRequestDelay_)("_BannerData", BannerData_);
    fields("_InterstitialData", InterstitialData_)("_RewardedData", RewardedData_)("_Cascade", Cascade_);
}

void AdsManager::OnCreated()
{
    Static<Ref<AdsManager>>() = this;
    Object().SurviveUnload();
}

void AdsManager::Initialize(const std::optional<AdCascade>& adCascade, bool canUpdateBanner, bool canUpdateInt,
                            bool canUpdateRewarded)
{
    Static<Ref<AdsManager>>() = this;
    OnInterstitialStateChange.DisconnectAll();
    OnRewardedStateChange.DisconnectAll();
    OnBannerStateChange.DisconnectAll();
    OnLocalAdClicked.DisconnectAll();
    OnLocalAdShown.DisconnectAll();
    CanUpdateBanner_ = canUpdateBanner;
    CandUpdateInterstitial_ = canUpdateInt;
    CanUpdateRewarded_ = canUpdateRewarded;

    Platform::AdClient::Current().Initialize({});
    InitializeUserLVT();
    Banners_.CreateAdapters<NetworkBanner>(BannerData_);
    Interstitials_.CreateAdapters<NetworkInterstitial>(InterstitialData_);
    RewardedAds_.CreateAdapters<NetworkReward>(RewardedData_);

    Cascade_ = adCascade.value_or(Cascade_);
    InitializeCascade();
    ResumeUpdate();
    Initialized_ = true;
}

void AdsManager::InitializeCascade()
{
    Banners_.Order(Cascade_.Banners);
    Interstitials_.Order(Cascade_.Interstitials);
    RewardedAds_.Order(Cascade_.Rewarded);
}

void AdsManager::UpdateAdCascade(const std::optional<AdCascade>& cascade)
{
    if (!cascade || cascade->Length() == 0 || cascade->Hash() == Cascade_.Hash())
        return;
    Cascade_ = *cascade;
    CascadeChanged_ = true;
}

void AdsManager::StopAds()
{
    HideBanner();
    UpdateBanners();
    ClearInterstitials();
    ClearRewarded();
}

void AdsManager::ResumeUpdate()
{
    if (!Poll_.IsRunning())
        Poll_ = StartRoutine(Poll());
}

Routine AdsManager::Poll()
{
    for (;;) {
        if (std::exchange(CascadeChanged_, false))
            InitializeCascade();
        // Guarded, so that a listener that throws does not end the poll for the rest of the run.
        RunGuarded([this] {
            if (CandUpdateInterstitial_)
                UpdateInterstitials();
            if (CanUpdateRewarded_)
                UpdateRewarded();
            if (CanUpdateBanner_)
                UpdateBanners();
        });
        co_await Seconds{PollSeconds};
    }
}

template <typename Kind>
void AdsManager::Refill(const Sources<Kind>& sources)
{
    using State = typename Kind::SlotState;
    const State state = Kind::State();
    const float sinceRequest = static_cast<float>(FrameTime::Current().Now) - Kind::Slot().LastRequestTime;
    if ((state == State::None || state == State::Failed) && sinceRequest >= CascadeRequestDelay_)
        StartRoutine(WalkCascade(sources.Cascade));
}

void AdsManager::UpdateInterstitials()
{
    if (const InterstitialState state = Interstitial::State(); state != std::exchange(PrevIntState_, state))
        OnInterstitialStateChange.Raise(state);
    Refill(Interstitials_);
}

void AdsManager::UpdateRewarded()
{
    const RewardedState state = Rewarded::State();
    if (const RewardedState previous = std::exchange(PrevRewardedState_, state); state != previous) {
        OnRewardedStateChange.Raise(state);
        if (state == RewardedState::Rewarded) {
            CallIfSet(OnReward_);
            Rewarded::OnRewardClaimed();
        } else if (previous == RewardedState::Showing && state == RewardedState::None) {
            CallIfSet(OnCancel_);
        }
    }
    Refill(RewardedAds_);
}

void AdsManager::ShowInterstitial()
{
    // An ad that arrived since the last poll could come and go unseen, and whoever waits for its end would wait for
    // ever.
    if (HasInterstitial())
        PrevIntState_ = InterstitialState::Ready;
    Interstitial::Show();
}

void AdsManager::ShowRewarded(std::function<void()> onReward, std::function<void()> onCancel)
{
    OnReward_ = std::move(onReward);
    OnCancel_ = std::move(onCancel);
    // Reported now, because the game stands still during the ad and no poll sees it showing.
    if (HasRewarded()) {
        PrevRewardedState_ = RewardedState::Showing;
        OnRewardedStateChange.Raise(RewardedState::Showing);
    }
    Rewarded::Show();
}

void AdsManager::RegisterInterstitialCallback(const Referable& owner, std::function<void(InterstitialState)> listener)
{
    OnInterstitialStateChange.Connect(owner, std::move(listener));
}

void AdsManager::RegisterRewardedCallback(const Referable& owner, std::function<void(RewardedState)> listener)
{
    OnRewardedStateChange.Connect(owner, std::move(listener));
}

void AdsManager::RegisterLocalAdClickCallback(const Referable& owner, std::function<void(const std::string&)> listener)
{
    OnLocalAdClicked.Connect(owner, std::move(listener));
}

void AdsManager::RegisterLocalAdShownCallback(const Referable& owner, std::function<void(const std::string&)> listener)
{
    OnLocalAdShown.Connect(owner, std::move(listener));
}

} // namespace Quorrel::Ads
