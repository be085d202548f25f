// A template or a scene in the form that is quick to build: a flat list of objects, each after its parent.

#pragma once

#include "engine/assets/markup.h"
#include "engine/assets/object_settings.h"

#include <optional>
#include <unordered_map>
#include <vector>

inline namespace Engine {

class SceneObject;

class Blueprint {
public:
    struct Root {
        SceneObject* Object;
        /// As it is authored. The object itself is inactive.
        bool Active;
    };

    /// `file` is the root of a template file or of a scene file. Throws `ContentError`.
    explicit Blueprint(const Markup& file);

    bool IsScene() const { return IsScene_; }
    /// For a template.
    const std::string& RootName() const { return Objects_.at(1).Settings.Name; }

    /// Makes the objects and binds their fields, waking no component. On an error nothing is left behind.
    std::vector<Root> Build(SceneObject* parent) const;

private:
    struct ComponentPlan {
        Markup Fields;
        bool Enabled = true;
    };

    struct ObjectPlan {
        ObjectSettings Settings;
        size_t Parent = 0;
        std::vector<size_t> Children;
        std::vector<ComponentPlan> Components;
    };

    void Add(Markup object, size_t parent);
    static void Furnish(SceneObject& object, const ObjectPlan& plan);
    void Bind(const std::vector<SceneObject*>& objects) const;
    std::optional<size_t> Resolve(size_t from, std::string_view path) const;
    std::optional<size_t> SearchOutwards(size_t from, std::string_view path) const;

    bool IsScene_ = false;
    /// The first is no object: its children are the roots.
    std::vector<ObjectPlan> Objects_;
    /// Where each reference leads, by the address of its text.
    mutable std::unordered_map<const char*, size_t> Resolved_;
};

} // namespace Engine
