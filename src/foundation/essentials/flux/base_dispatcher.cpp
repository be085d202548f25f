/*
 * Keeps the stores in a map by id and passes them events on a single thread.
 */
#include "foundation/essentials/flux/base_dispatcher.h"

namespace Quorrel::Essentials::Flux {

void DispatcherCore::Dispatch(const IFluxEvent& event)
{
    if (std::this_thread::get_id() != MainThread_)
        return LogError("Trying to dispatch a flux action on a background thread");

    // The copy lets stores register or unregister during the pass without upsetting the loop. One
    // that is unregistered meanwhile still gets this event, unless its entry reads as null.
    const auto snapshot = StoreList_;
    for (const auto& [id, entry] : snapshot) {
        if (IStore* store = entry.Get())
            store->OnDispatch(event);
        else
            LogWarning(FullTypeName(typeid(*this)) + ": Tried to access store that is no longer available.");
    }
}

void DispatcherCore::RegisterStore(IStore* store)
{
    // Registering the same store twice throws too, and a destroyed store's entry holds its id
    // until it is removed.
    if (store && !StoreList_.emplace(store->StoreID(), store).second)
        throw std::logic_error("Tried to register a store with an ID that is already registered");
}

void DispatcherCore::UnregisterStore(IStore* store)
{
    if (store)
        StoreList_.erase(store->StoreID());
}

IStore* DispatcherCore::GetStore(int id) const
{
    const auto found = StoreList_.find(id);
    return found == StoreList_.end() ? nullptr : found->second.Get();
}

} // namespace Quorrel::Essentials::Flux
