// What the three kinds of ad adapter have in common: one slot for each kind, written by all its adapters.

#pragma once

#include "engine/core/statics.h"
#include "engine/scene/frame_time.h"
#include "services/ads/ad_revenue.h"

#include <atomic>
#include <limits>
#include <memory>
#include <string>

namespace Quorrel::Ads {

template <typename Adapter, typename StateEnum>
struct AdSlot {
    /// The one member that the ad client's thread may touch.
    std::atomic<StateEnum> State = StateEnum::None;
    /// The adapter that was asked to load last.
    std::weak_ptr<Adapter> Current;
    /// Seconds of game time. It starts so low that the first request is never held back.
    float LastRequestTime = std::numeric_limits<float>::lowest();
    UserLVTPaidEvent OnUserLVTPaidEvent;
};

/// The run's one `T`, in a form that the ad client's thread can keep hold of.
template <typename T>
std::shared_ptr<T> SharedStatic()
{
    auto& shared = Static<std::shared_ptr<T>>();
    if (!shared)
        shared = std::make_shared<T>();
    return shared;
}

/// Adapters are owned by `std::shared_ptr`. Those operations that only set the state may be called on any thread.
template <typename Adapter, typename StateEnum>
class AdAdapter : public std::enable_shared_from_this<Adapter> {
public:
    using SlotState = StateEnum;

    virtual ~AdAdapter() = default;

    static AdSlot<Adapter, StateEnum>& Slot() { return *SharedStatic<AdSlot<Adapter, StateEnum>>(); }
    static StateEnum State() { return Slot().State; }
    static std::shared_ptr<Adapter> Current() { return Slot().Current.lock(); }
    static void OnCascadeFailed() { Slot().State = StateEnum::Failed; }

    void Initialize(std::string code)
    {
        Code_ = std::move(code);
        Slot_->State = StateEnum::None;
        Slot_->LastRequestTime = std::numeric_limits<float>::lowest();
    }

    virtual void Request()
    {
        Slot_->LastRequestTime = static_cast<float>(FrameTime::Current().Now);
        Slot_->Current = this->weak_from_this();
        Slot_->State = StateEnum::Requesting;
    }

    virtual void OnClosed() { Slot_->State = StateEnum::None; }
    virtual void OnFailedToLoad() { Slot_->State = StateEnum::RequestFailed; }
    virtual void OnPaidEvent(const UserLVTPaidEventData& report) { Slot_->OnUserLVTPaidEvent.Raise(report); }

protected:
    /// Changes the state only if it is `from`.
    void Move(StateEnum from, StateEnum to) { Slot_->State.compare_exchange_strong(from, to); }

    const std::shared_ptr<AdSlot<Adapter, StateEnum>> Slot_ = SharedStatic<AdSlot<Adapter, StateEnum>>();
    std::string Code_;
};

} // namespace Quorrel::Ads
