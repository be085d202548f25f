// A store that is a plain object. It registers with its dispatcher when it is first used.

#pragma once

#include "foundation/essentials/flux/flux_interfaces.h"
#include "foundation/essentials/flux/participant.h"
#include "foundation/essentials/flux/sole_instance.h"

#include <functional>
#include <vector>

namespace Quorrel::Essentials::Flux {

/// The part of `BaseStore` that is the same for every type.
class StoreCore : public Referable, public IStore {
public:
    using RefreshCallback = std::function<void(const IFluxEvent*)>;

    /// Throws unless it is overridden.
    void OnDispatch(const IFluxEvent& event) override;
    virtual void Initialize() {}

    void RegisterObserver(IObserver* observer) final;
    void UnregisterObserver(IObserver* observer) final;

    /// A callback that is called among the observers, until it is removed or its owner is destroyed.
    void AddOnRefresh(const Referable& owner, RefreshCallback callback);
    void RemoveOnRefresh(const Referable& owner);

    /// Calls those who are listening as it begins, whoever comes or goes meanwhile.
    void EmitChanges(const IFluxEvent* event = nullptr);
    void EmitChanges(const IFluxEvent& event) { EmitChanges(&event); }

private:
    /// Either an observer, or a callback with its owner.
    struct Listener {
        Participant<IObserver> Observer = nullptr;
        Ref<const Referable> Owner;
        RefreshCallback Callback;
    };

    std::vector<Listener> OnRefresh_;
};

template <typename T>
class BaseStore : public StoreCore, public SoleInstance<T> {
public:
    static T& Instance()
    {
        if (!SoleInstance<T>::InstanceExists()) {
            StoreCore& store = SoleInstance<T>::Make();
            store.Dispatcher().RegisterStore(&store);
            store.Initialize();
        }
        return *SoleInstance<T>::Existing();
    }
};

} // namespace Quorrel::Essentials::Flux
