// The app's plain singleton: a component that exists once, needs no template and outlives every scene.

#pragma once

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/scene/stage.h"

#include <vector>

template <typename T>
class Singleton : public Component {
public:
    static T& Instance()
    {
        if (!HasInstance()) {
            const std::vector<T*> found = Stage::Current().FindAll<T>();
            Recorded() = found.empty() ? &SceneObject::Create(ShortTypeName(typeid(T))).Add<T>() : found.front();
        }
        return *Recorded();
    }

    static bool HasInstance() { return static_cast<bool>(Recorded()); }

protected:
    /// Runs after every scene load. `OnStart` is taken: it is the step before a component's first frame.
    virtual void OnSceneStart() {}

    void OnCreated() override
    {
        // A neighbour that was created first may have read `Instance`, and so recorded this one already.
        if (HasInstance() && Recorded().Get() != this)
            return Object().Destroy();
        Recorded() = static_cast<T*>(this);
        Object().SurviveUnload();
        Stage::Current().OnSceneLoaded.Connect(*this, [this](const std::string&) { OnSceneStart(); });
    }

private:
    struct State {
        Ref<T> Instance;
    };

    static Ref<T>& Recorded() { return Static<State>().Instance; }
};
