// Instantiating from a live object.

#include "engine/assets/snapshot.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"

#include <stdexcept>

inline namespace Engine {
namespace {

class TreeCopier {
public:
    explicit TreeCopier(SceneObject& root) : Root_(root) {}

    void Copy(const SceneObject& source)
    {
        // The shape of the whole tree comes first, because a field may refer to an object or
        // component that stands later in it. Copied in one go, a first child that points at the
        // last would find no twin yet.
        CopyShape(source, Root_);
        for (const auto& [from, to] : Components_)
            CopyFields(*from, *to, Twins_);
    }

private:
    void CopyShape(const SceneObject& source, SceneObject& copy)
    {
        Twins_[&source] = &copy;
        copy.Layer = source.Layer;
        copy.Place().CopyFrom(source.Place());
        for (const auto& component : source.Components())
            AddTwin(*component, copy);
        // The check below is made at each level, as `parent` may be any object beneath the source.
        for (const SceneObject* child : source.Children()) {
            // The copy may have been put inside its own source.
            if (child != &Root_)
                CopyShape(*child, SceneObject::Create(child->Name, &copy, child->IsActiveSelf()));
        }
    }

    void AddTwin(Component& component, SceneObject& copy)
    {
        // Goes by the component's actual class, not by the base class it is held as.
        std::unique_ptr<Component> made = MakeComponent(typeid(component));
        if (!made)
            throw std::logic_error(ShortTypeName(typeid(component)) + " is not registered, so it cannot be copied");
        Component& twin = copy.Attach(std::move(made));
        twin.SetEnabled(component.IsEnabled());
        Twins_[&component] = &twin;
        Components_.emplace_back(&component, &twin);
    }

    SceneObject& Root_;
    Twins Twins_;
    std::vector<std::pair<Component*, Component*>> Components_;
};

} // namespace

SceneObject& Instantiate(const SceneObject& source, SceneObject* parent)
{
    // Stays inactive until its fields are filled in, and takes over the source's own state only at
    // the end.
    SceneObject& copy = SceneObject::Create(source.Name, parent, false);
    try {
        TreeCopier(copy).Copy(source);
    } catch (...) {
        // A failure halfway, such as an unregistered component, must not leave a partly filled
        // copy in the scene.
        copy.DestroyNow();
        throw;
    }
    copy.SetActive(source.IsActiveSelf());
    return copy;
}

} // namespace Engine
