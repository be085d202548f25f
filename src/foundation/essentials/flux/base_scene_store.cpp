/*
 * Ties a component store to its dispatcher as it is enabled and disabled, and passes changes on to
 * its observers.
 */
#include "foundation/essentials/flux/base_scene_store.h"

#include "engine/core/log.h"
#include "foundation/essentials/list_extensions.h"

#include <algorithm>

namespace Quorrel::Essentials::Flux {

void SceneStoreCore::RegisterObserver(IObserver* observer)
{
    if (!observer || std::ranges::count(ObserverList_, observer, &Participant<IObserver>::Get) > 0)
        return;
    ObserverList_.emplace_back(observer);
    observer->Refresh(nullptr);
}

void SceneStoreCore::UnregisterObserver(IObserver* observer)
{
    if (observer)
        std::erase(ObserverList_, Participant(observer));
}

void SceneStoreCore::EmitChanges(const IFluxEvent* event)
{
    // Entries of destroyed observers all compare equal, as null, so `find` yields the first of
    // them. That one lies at or before the current position, as `ForEachRemovalSafe` requires.
    ListExtensions::ForEachRemovalSafe(ObserverList_, [this, event](const Participant<IObserver>& entry) {
        if (IObserver* observer = entry.Get())
            observer->Refresh(event);
        else
            ObserverList_.erase(std::ranges::find(ObserverList_, entry));
    });
}

void SceneStoreCore::DebugCount() const
{
    LogError("Store number of renderers: " + std::to_string(ObserverList_.size()));
}

void SceneStoreCore::OnEnabled()
{
    Dispatcher().RegisterStore(this);
    // Set only after `RegisterStore` returns. If that throws at the first enabling because the id
    // is taken, `OnDisabled` will not remove the store that holds the id.
    Registered_ = true;
}

void SceneStoreCore::OnDisabled()
{
    if (ShouldDestroyOnLoad() && !QuittingApp_ && Registered_)
        Dispatcher().UnregisterStore(this);
}

} // namespace Quorrel::Essentials::Flux
