// A node of the scene tree: a name, a placement, components and ordered children.

#pragma once

#include "engine/scene/component.h"
#include "engine/scene/placement.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

inline namespace Engine {

/// Whether a search looks at inactive objects too.
enum class Search { Active, All };

/// The stage owns every object; others hold a `Ref`. A destroyed object's memory lasts until the end of the frame, so
/// code may destroy the object that it is running in.
class SceneObject final : public Referable {
public:
    /// A new, empty object: the last child of `parent`, or a root of the first loaded scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr, bool active = true);

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    std::string Name;
    /// A tag for searches and hit tests, such as "UI_Layer". Drawing order is a matter of sorting layers instead.
    std::string Layer;

    Placement& Place() { return Placement_; }
    const Placement& Place() const { return Placement_; }

    bool IsActiveSelf() const { return ActiveSelf_; }
    bool IsActiveInHierarchy() const { return ActiveInHierarchy_; }
    void SetActive(bool active);
    /// All are active before any is created, so that a search from one finds the others.
    static void ActivateTogether(const std::vector<SceneObject*>& objects);

    SceneObject* Parent() const { return Parent_; }
    SceneObject& Root();
    /// The live list: copy it before a loop that moves or destroys children at once.
    const std::vector<SceneObject*>& Children() const { return Children_; }
    int ChildCount() const { return static_cast<int>(Children_.size()); }
    /// Throws for an index that names no child.
    SceneObject& Child(int index) const;
    bool IsBelow(const SceneObject& ancestor) const;

    /// Becomes the last child, or a root for null. The placement's values stay as they are.
    void SetParent(SceneObject* parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// The descendant at a path of names such as "Header/Title", active or not; null when there is none.
    SceneObject* Find(std::string_view path) const;
    /// The first descendant of that name, depth first, active or not.
    SceneObject* FindDescendant(std::string_view name) const;
    /// The names from the root down, joined by "/".
    std::string Path() const;

    /// Calls `visit` for this object and its descendants, each before its children.
    void Walk(const std::function<void(SceneObject&)>& visit, Search search = Search::Active);

    template <std::derived_from<Component> T>
    T& Add()
    {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }

    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return Components_; }

    /// The first component that is a `T`, which may also be an interface; null when there is none.
    template <typename T>
    T* Get() const
    {
        for (const auto& component : Components_) {
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    template <typename T>
    T& GetOrAdd()
    {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    template <typename T>
    std::vector<T*> GetAll() const
    {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// On this object and its descendants, depth first. The object itself is searched even when it is inactive.
    template <typename T>
    std::vector<T*> GetAllInChildren(Search search = Search::Active)
    {
        std::vector<T*> found;
        Walk([&](SceneObject& object) { object.Collect(found); }, search);
        return found;
    }

    template <typename T>
    T* GetInChildren(Search search = Search::Active)
    {
        const std::vector<T*> found = GetAllInChildren<T>(search);
        return found.empty() ? nullptr : found.front();
    }

    /// On this object or the nearest ancestor that has one.
    template <typename T>
    T* GetInParents() const
    {
        T* found = Get<T>();
        return found || !Parent_ ? found : Parent_->GetInParents<T>();
    }

    /// Offers a named action to each component. Answers whether one knew it.
    bool Call(std::string_view name, std::string_view argument = {});

    /// Destroys the object and its descendants at the end of the frame.
    void Destroy();
    void DestroyNow();

    /// Takes the object's root out of its scene, so that no unload destroys it.
    void SurviveUnload();

private:
    friend class Placement;
    friend class Stage;

    explicit SceneObject(std::string name) : Name(std::move(name)) {}

    template <typename T>
    void Collect(std::vector<T*>& found) const
    {
        for (const auto& component : Components_) {
            if (T* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        }
    }

    std::vector<SceneObject*>& Siblings() const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void NotifyResized();

    Placement Placement_{*this};
    SceneObject* Parent_ = nullptr;
    std::vector<SceneObject*> Children_;
    std::vector<std::unique_ptr<Component>> Components_;
    /// For a root, the scene that it is unloaded with; empty for one that survives.
    std::string Scene_;
    bool ActiveSelf_ = false;
    bool ActiveInHierarchy_ = false;
    bool Dying_ = false;
};

/// For the parts that a template may leave out: an empty reference is skipped.
inline void SetActive(const Ref<SceneObject>& object, bool active)
{
    if (object)
        object->SetActive(active);
}

/// The same for a component's object.
inline void SetActive(const Ref<Component>& component, bool active)
{
    if (component)
        component->Object().SetActive(active);
}

} // namespace Engine
