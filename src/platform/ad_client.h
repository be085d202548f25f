// The ad network's client. It is called on the main thread and may answer on any other.

#pragma once

#include "engine/core/service.h"
#include "engine/data/enum_names.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Platform {

enum class AdKind { Banner, Interstitial, Rewarded };
NAME_ENUM(AdKind, Banner, Interstitial, Rewarded)

enum class AdPrecision { Unknown, Estimated, PublisherProvided, Precise };
NAME_ENUM(AdPrecision, Unknown, Estimated, PublisherProvided, Precise)

struct AdRequest {
    std::string UnitCode;
};

/// What one showing of an ad earned.
struct AdPayment {
    /// Millionths of the currency's unit.
    int64_t Micros = 0;
    std::string Currency;
    AdPrecision Precision = AdPrecision::Unknown;
    /// The class name of the source that served the ad, when the client knows it.
    std::optional<std::string> Network;
};

/// In screen pixels.
struct AdSize {
    float Width = 0;
    float Height = 0;
};

struct BannerEvents {
    std::function<void()> OnLoaded;
    std::function<void()> OnFailedToLoad;
    std::function<void(const AdPayment&)> OnPaid;
};

/// A strip across the bottom of the screen, which appears as soon as it has loaded.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void Hide() = 0;
    /// Hides it for good; a load that is under way reports nothing.
    virtual void Destroy() = 0;
    /// Zero until it has loaded.
    virtual AdSize Size() const = 0;
};

/// A show ends in exactly one of `OnClosed` and `OnFailedToShow`; a reward comes before the close.
struct FullScreenAdEvents {
    std::function<void()> OnRewarded;
    std::function<void()> OnClosed;
    std::function<void()> OnFailedToShow;
    std::function<void(const AdPayment&)> OnPaid;
};

/// A loaded interstitial or rewarded ad. It shows once, and the game is in the background for as long as it is up.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual bool CanShow() const = 0;
    virtual void Show(FullScreenAdEvents events) = 0;
    virtual void Destroy() = 0;
};

class AdClient : public Service<AdClient> {
public:
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<std::string> error)>;

    virtual void Initialize(std::function<void()> onReady) = 0;

    /// Starts loading a banner as wide as the screen and as high as suits it.
    virtual std::shared_ptr<BannerView> LoadBanner(const AdRequest& request, BannerEvents events) = 0;
    virtual void LoadFullScreen(AdKind kind, const AdRequest& request, LoadCallback onAnswer) = 0;
};

} // namespace Platform
