/*
 * Builds, rearranges, activates and destroys the tree of scene objects. The stage owns the objects
 * through `Objects_`, while `Parent_`, `Children_` and the stage's `Roots_` are plain links that
 * must be changed together. A change of activity takes two passes: `SpreadActivity` sets the flags
 * and collects the components, then their `Update` runs the callbacks. Destruction marks a
 * subtree, deactivates it, ends its components and only then unlinks it.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/log.h"
#include "engine/scene/stage.h"

#include <fmt/format.h>

#include <stdexcept>

inline namespace Engine {

SceneObject& SceneObject::Create(std::string name, SceneObject* parent, bool active)
{
    if (parent && parent->Dying_)
        throw std::logic_error(fmt::format("Cannot create {} under the destroyed object {}", name, parent->Name));

    Stage& stage = Stage::Current();
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
    SceneObject& object = *owned;
    stage.Objects_.emplace(&object, std::move(owned));
    object.Parent_ = parent;
    object.Siblings().push_back(&object);
    if (!parent)
        object.Scene_ = stage.SceneForNewRoots();
    object.SetActive(active);
    return object;
}

void SceneObject::SetActive(bool active)
{
    if (ActiveSelf_ == active || Dying_)
        return;
    ActiveSelf_ = active;
    RefreshActivity();
}

void SceneObject::ActivateTogether(const std::vector<SceneObject*>& objects)
{
    std::vector<Component*> affected;
    for (SceneObject* object : objects) {
        object->ActiveSelf_ = true;
        object->SpreadActivity(affected);
    }
    // A second loop, so that the first callback already finds the flags of the later objects set.
    for (Component* component : affected)
        component->Update();
}

// Every flag is set before any component hears of it, so that each one finds the whole tree in its new state.
void SceneObject::RefreshActivity()
{
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected)
        component->Update();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected)
{
    const bool active = ActiveSelf_ && (!Parent_ || Parent_->ActiveInHierarchy_);
    // No change here means none below, as a child's activity depends only on its own switch and on
    // this flag.
    if (active == ActiveInHierarchy_)
        return;
    Stage::Current().MarkLayoutChanged();

    Walk([&](SceneObject& object) {
        object.ActiveInHierarchy_ = active;
        object.Collect(affected);
    });
}

void SceneObject::NotifyResized()
{
    for (size_t index = 0; index < Components_.size(); ++index) {
        Component& component = *Components_[index];
        // A component that is not running is marked unsized, so that `Component::Update` calls
        // `OnResized` when it next runs.
        component.Sized_ = component.Running_;
        if (component.Running_)
            RunGuarded([&] { component.OnResized(); });
    }
}

SceneObject& SceneObject::Root()
{
    return Parent_ ? Parent_->Root() : *this;
}

SceneObject& SceneObject::Child(int index) const
{
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    return *Children_[static_cast<size_t>(index)];
}

bool SceneObject::IsBelow(const SceneObject& ancestor) const
{
    return Parent_ && (Parent_ == &ancestor || Parent_->IsBelow(ancestor));
}

std::vector<SceneObject*>& SceneObject::Siblings() const
{
    return Parent_ ? Parent_->Children_ : Stage::Current().Roots_;
}

void SceneObject::SetParent(SceneObject* parent)
{
    if (Dying_)
        return;
    if (parent && (parent == this || parent->IsBelow(*this) || parent->Dying_))
        throw std::logic_error(fmt::format("Cannot move {} under {}", Path(), parent->Path()));

    // A tree's scene is read from its root, so it is copied here before the links change, in case
    // this object becomes a root itself.
    Scene_ = Root().Scene_;
    std::erase(Siblings(), this);
    Parent_ = parent;
    Siblings().push_back(this);
    Stage::Current().MarkLayoutChanged();
    // The anchors now refer to another parent. The size is settled before the activity, so that a
    // component enabled by the move finds the new one.
    Placement_.Resize();
    RefreshActivity();
}

int SceneObject::SiblingIndex() const
{
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    if (Dying_)
        return;
    std::vector<SceneObject*>& siblings = Siblings();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index == SiblingIndex())
        return;
    std::erase(siblings, this);
    // The index counts after the removal: in A, B, C, D, moving A to 2 leaves B, C, D and then
    // gives B, C, A, D.
    siblings.insert(siblings.begin() + index, this);
    Stage::Current().MarkLayoutChanged();
}

void SceneObject::SetAsLastSibling()
{
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

SceneObject* SceneObject::Find(std::string_view path) const
{
    const size_t slash = path.find('/');
    for (SceneObject* child : Children_) {
        if (child->Name != path.substr(0, slash))
            continue;
        // A child that matches but lacks the rest of the path does not end the search, so a later
        // one of the same name can still answer.
        if (SceneObject* found = slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const
{
    for (SceneObject* child : Children_) {
        if (SceneObject* found = child->Name == name ? child : child->FindDescendant(name))
            return found;
    }
    return nullptr;
}

std::string SceneObject::Path() const
{
    return Parent_ ? Parent_->Path() + "/" + Name : Name;
}

void SceneObject::Walk(const std::function<void(SceneObject&)>& visit, Search search)
{
    visit(*this);
    // By index, because `visit` may add children.
    for (size_t index = 0; index < Children_.size(); ++index) {
        if (search == Search::All || Children_[index]->ActiveSelf_)
            Children_[index]->Walk(visit, search);
    }
}

Component& SceneObject::Attach(std::unique_ptr<Component> component)
{
    Component& attached = *Components_.emplace_back(std::move(component));
    attached.Object_ = this;
    attached.Update();
    return attached;
}

bool SceneObject::Call(std::string_view name, std::string_view argument)
{
    if (name == "SetActive") {
        SetActive(argument == "true");
        return true;
    }
    bool known = false;
    // The `|=` does not short-circuit, so each component gets the call even after another has
    // answered.
    for (Component* component : GetAll<Component>())
        known |= component->OnCall(name, argument);
    return known;
}

void SceneObject::Destroy()
{
    Stage::Current().Doomed_.emplace_back(this);
}

void SceneObject::DestroyNow()
{
    if (Dying_)
        return;
    std::vector<SceneObject*> objects;
    Walk(
        [&](SceneObject& object) {
            // Marked before any callback runs, so that none can reactivate or move these objects
            // or create children under them. Objects already marked are left to the call that
            // marked them.
            if (!std::exchange(object.Dying_, true))
                objects.push_back(&object);
        },
        Search::All);

    // Set directly, because `SetActive` ignores a dying object.
    ActiveSelf_ = false;
    RefreshActivity();
    // The components of the whole subtree end before the first reference expires, so `OnDestroyed`
    // can still reach the other objects in it.
    for (SceneObject* object : objects) {
        for (Component* component : object->GetAll<Component>())
            component->End();
    }

    Stage& stage = Stage::Current();
    std::erase(Siblings(), this);
    Parent_ = nullptr;
    for (SceneObject* object : objects) {
        for (const auto& component : object->Components_)
            component->Expire();
        object->Expire();
        // Moved to `Dead_` rather than freed, since a method of this very object may still be on
        // the call stack.
        stage.Dead_.push_back(std::move(stage.Objects_.extract(object).mapped()));
    }
}

void SceneObject::SurviveUnload()
{
    // The scene is kept at the root, so this affects the whole tree.
    Root().Scene_.clear();
}

} // namespace Engine
