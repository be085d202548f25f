// The dispatcher: hands each event to every store, in the order of their ids.

#pragma once

#include "foundation/essentials/flux/flux_interfaces.h"
#include "foundation/essentials/flux/participant.h"
#include "foundation/essentials/flux/sole_instance.h"

#include <map>
#include <thread>

namespace Quorrel::Essentials::Flux {

/// The part of `BaseDispatcher` that is the same for every type.
class DispatcherCore : public IDispatcher {
public:
    /// Serves the stores that are registered as it begins; an exception from one ends the pass. On any thread but the
    /// one that made the dispatcher, it logs an error and delivers nothing.
    void Dispatch(const IFluxEvent& event);

    void RegisterStore(IStore* store) override;
    void UnregisterStore(IStore* store) override;
    void Clear() override { StoreList_.clear(); }
    IStore* GetStore(int id) const override;
    bool IsStoreRegistered(int id) const { return StoreList_.contains(id); }

private:
    const std::thread::id MainThread_ = std::this_thread::get_id();
    std::map<int, Participant<IStore>> StoreList_;
};

template <typename T>
class BaseDispatcher : public DispatcherCore, public SoleInstance<T> {
public:
    static T& Instance()
    {
        T* existing = SoleInstance<T>::Existing();
        return existing ? *existing : SoleInstance<T>::Make();
    }
};

} // namespace Quorrel::Essentials::Flux
