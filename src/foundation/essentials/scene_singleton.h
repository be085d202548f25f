// The scene singleton: a component that exists once, initialises itself, and may be unobtainable.

#pragma once

#include "engine/assets/template.h"
#include "engine/core/statics.h"
#include "engine/scene/stage.h"
#include "foundation/essentials/template_attribute.h"

#include <vector>

namespace Quorrel::Essentials {

template <typename T>
class SceneSingleton : public Component {
public:
    /// Null only for a type whose `TemplateAttribute` names no template that exists.
    static T* Instance()
    {
        if (!HasInstance())
            FindOrCreate();
        return Recorded().Get();
    }

    static bool HasInstance() { return static_cast<bool>(Recorded()); }

protected:
    virtual bool PersistOnLoad() const { return true; }

    /// Runs when the instance is created.
    virtual void Initialize() {}

    void OnCreated() override
    {
        // A neighbour that was created first may have read `Instance`, and so recorded this one already.
        if (HasInstance() && Recorded().Get() != this)
            return Object().Destroy();
        if (PersistOnLoad())
            Object().SurviveUnload();
        Recorded() = static_cast<T*>(this);
        Initialize();
    }

private:
    struct State {
        Ref<T> Instance;
    };

    static Ref<T>& Recorded() { return Static<State>().Instance; }

    static void FindOrCreate()
    {
        const std::vector<T*> found = Stage::Current().FindAll<T>();
        if (!found.empty())
            Recorded() = found.front();
        else if (SceneObject* object = MakeObject())
            Recorded() = object->GetOrAdd<T>();

        for (size_t index = 1; index < found.size(); ++index)
            found[index]->Object().DestroyNow();
    }

    static SceneObject* MakeObject()
    {
        const std::optional<TemplateAttribute> attribute = TemplateAttributeOf<T>();
        if (!attribute)
            return &SceneObject::Create("Object");

        const Template source = attribute->Name.empty() ? Template() : Template::FromResources(attribute->Name);
        if (!source)
            return nullptr;
        SceneObject& object = source.Instantiate();
        object.Name = attribute->Name;
        return &object;
    }
};

} // namespace Quorrel::Essentials
