/*
 * Keeps observers and owned callbacks in one list, so that `EmitChanges` reaches both kinds in the
 * order in which they were added.
 */
#include "foundation/essentials/flux/base_store.h"

#include <algorithm>

namespace Quorrel::Essentials::Flux {

void StoreCore::OnDispatch(const IFluxEvent&)
{
    throw std::logic_error("Not implemented");
}

void StoreCore::RegisterObserver(IObserver* observer)
{
    const auto isThatOne = [observer](const Listener& listener) { return listener.Observer.Get() == observer; };
    if (!observer || std::ranges::any_of(OnRefresh_, isThatOne))
        return;
    OnRefresh_.push_back({.Observer = observer});
    observer->Refresh(nullptr);
}

void StoreCore::UnregisterObserver(IObserver* observer)
{
    // Callback entries have a null observer, so without the null check above a null argument would
    // erase all of them.
    if (observer)
        std::erase_if(OnRefresh_, [observer](const Listener& listener) { return listener.Observer.Get() == observer; });
}

void StoreCore::AddOnRefresh(const Referable& owner, RefreshCallback callback)
{
    OnRefresh_.push_back({.Owner = owner, .Callback = std::move(callback)});
}

void StoreCore::RemoveOnRefresh(const Referable& owner)
{
    std::erase_if(OnRefresh_, [&owner](const Listener& listener) { return listener.Owner.Get() == &owner; });
}

void StoreCore::EmitChanges(const IFluxEvent* event)
{
    // Listeners may add or remove entries while they are called, which would invalidate a loop
    // over the list itself.
    const std::vector<Listener> listeners = OnRefresh_;
    for (const Listener& listener : listeners) {
        if (IObserver* observer = listener.Observer.Get())
            observer->Refresh(event);
        else if (listener.Owner)
            listener.Callback(event);
    }
}

} // namespace Quorrel::Essentials::Flux
