// The toolbox singleton: a component that exists once, and is made when it is asked for and missing.

#pragma once

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/scene/stage.h"
#include "foundation/essentials/template_attribute.h"

#include <typeinfo>
#include <vector>

namespace Quorrel::Essentials {

/// The part of `Singleton` that is the same for every type.
class SingletonBase : public Component {
public:
    /// Reading `Instance().Touch()` makes the instance and nothing more.
    void Touch() {}

protected:
    /// Throws when `templateName` is not empty and names no template.
    static SceneObject& MakeObject(const std::type_info& type, std::string_view templateName);
    static void WarnOfCopies(const std::type_info& type);
};

/// A subclass that overrides `OnCreated` or `OnDestroyed` calls this class's first.
template <typename T>
class Singleton : public SingletonBase {
public:
    static T& Instance()
    {
        if (!Instantiated()) {
            LogWarning("Singleton: Not Instantiated");
            CreateInstance();
        }
        return *Static<State>().Instance;
    }

    /// False once any component of the type was destroyed, a rejected copy included, until `Instance` is next read.
    static bool Instantiated() { return Static<State>().Instantiated; }
    static bool Destroyed() { return Static<State>().Destroyed; }

    /// The instance if there is one, for code that must not make it, such as another component's `OnDestroyed`.
    static T* Existing() { return Static<State>().Instance.Get(); }

protected:
    void OnCreated() override
    {
        if (!Existing()) {
            CreateInstance();
            if (Authored().Persistent)
                Object().SurviveUnload();
        } else if (Existing() != this) {
            Object().DestroyNow();
        }
    }

    void OnDestroyed() override
    {
        Static<State>().Destroyed = true;
        Static<State>().Instantiated = false;
    }

private:
    struct State {
        Ref<T> Instance;
        bool Instantiated = false;
        bool Destroyed = false;
    };

    static TemplateAttribute Authored()
    {
        return TemplateAttributeOf<T>().value_or(TemplateAttribute{.Persistent = true});
    }

    static void CreateInstance()
    {
        const std::vector<T*> found = Stage::Current().FindAll<T>();
        if (found.size() > 1)
            WarnOfCopies(typeid(T));
        for (size_t index = 1; index < found.size(); ++index)
            found[index]->Object().Destroy();

        T& instance = found.empty() ? MakeObject(typeid(T), Authored().Name).template GetOrAdd<T>() : *found.front();
        Static<State>() = {.Instance = instance, .Instantiated = true};
    }
};

/// A base for components that keep a saved record; it asks nothing of them.
template <typename T>
class SingletonPersistentDataHelper : public Component {
};

} // namespace Quorrel::Essentials
