// The three roles in the flow of an event.

#pragma once

#include "foundation/essentials/flux/flux_event.h"

namespace Quorrel::Essentials::Flux {

class IDispatcher;

class IObserver {
public:
    virtual ~IObserver() = default;

    /// Null means that anything may have changed. The event lasts only as long as the call.
    virtual void Refresh(const IFluxEvent* event) = 0;
};

class IStore {
public:
    virtual ~IStore() = default;

    virtual int StoreID() const = 0;
    virtual IDispatcher& Dispatcher() const = 0;
    virtual void OnDispatch(const IFluxEvent& event) = 0;

    /// A new observer is refreshed at once. Null, and one that is already registered, are ignored.
    virtual void RegisterObserver(IObserver* observer) = 0;
    virtual void UnregisterObserver(IObserver* observer) = 0;
};

class IDispatcher {
public:
    virtual ~IDispatcher() = default;

    /// Null is ignored. Throws when the store's id is taken.
    virtual void RegisterStore(IStore* store) = 0;
    /// Removes whichever store has that store's id.
    virtual void UnregisterStore(IStore* store) = 0;
    virtual void Clear() = 0;

    /// Null when there is none.
    virtual IStore* GetStore(int id) const = 0;
    IStore* operator[](int id) const { return GetStore(id); }
};

} // namespace Quorrel::Essentials::Flux
