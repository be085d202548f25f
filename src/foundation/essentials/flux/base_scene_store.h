// A store that is a component. It registers with its dispatcher when it is enabled.

#pragma once

#include "engine/core/statics.h"
#include "engine/scene/scene_object.h"
#include "foundation/essentials/flux/flux_interfaces.h"
#include "foundation/essentials/flux/participant.h"

#include <vector>

namespace Quorrel::Essentials::Flux {

/// The part of `BaseSceneStore` that is the same for every type.
class SceneStoreCore : public Component, public IStore {
public:
    void RegisterObserver(IObserver* observer) final;
    void UnregisterObserver(IObserver* observer) final;

    /// Refreshes the observers in the order of their registration. One may unregister itself meanwhile, and one that
    /// is registered meanwhile is reached too.
    void EmitChanges(const IFluxEvent* event = nullptr);
    void EmitChanges(const IFluxEvent& event) { EmitChanges(&event); }

    void DebugCount() const;

protected:
    /// False makes the store survive the unloading of its scene, and stay registered while it is disabled.
    virtual bool ShouldDestroyOnLoad() const { return true; }

    /// Runs when the instance is created.
    virtual void Initialize() { EmitChanges(); }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnQuit() override { QuittingApp_ = true; }

private:
    std::vector<Participant<IObserver>> ObserverList_;
    bool QuittingApp_ = false;
    bool Registered_ = false;
};

template <typename T>
class BaseSceneStore : public SceneStoreCore {
public:
    /// Null until one is created.
    static T* Instance() { return Static<State>().Instance.Get(); }
    static bool Instantiated() { return Instance() != nullptr; }

    virtual void Dispose()
    {
        Dispatcher().UnregisterStore(this);
        Static<State>().Instance = nullptr;
        Object().Destroy();
    }

protected:
    void OnCreated() override
    {
        if (Instantiated())
            return Object().Destroy();
        Static<State>().Instance = static_cast<T*>(this);
        if (!ShouldDestroyOnLoad())
            Object().SurviveUnload();
        Initialize();
    }

private:
    struct State {
        Ref<T> Instance;
    };
};

} // namespace Quorrel::Essentials::Flux
