/*
 * Turns a content file into a flat plan of objects and components, and builds scene objects from
 * it as often as asked. Index 0 stands for the parent given to Build; the planned objects follow
 * from 1. Build first creates all objects with their components, and then Bind fills the fields,
 * so a reference can name an object that comes later in the file.
 */
#include "engine/assets/blueprint.h"

#include "engine/assets/authored_reader.h"
#include "engine/assets/composition.h"
#include "engine/assets/nearest.h"
#include "engine/scene/scene_object.h"

#include <fmt/format.h>

inline namespace Engine {
namespace {

// Takes the attribute out of the markup because the strict reading in Bind would otherwise meet it
// as an unknown field. A component without it is enabled.
bool TakeEnabled(Markup& component)
{
    bool enabled = true;
    if (const Markup* attribute = component.Attribute("enabled"))
        AuthoredReader(*attribute).Scalar(enabled);
    component.Take("enabled");
    return enabled;
}

} // namespace

Blueprint::Blueprint(const Markup& file) : Objects_(1)
{
    Markup root = Compose(file);
    IsScene_ = root.Name == "scene";
    if (IsScene_) {
        for (Markup& part : root.Parts) {
            if (!part.IsElement("object"))
                part.Fail("a scene holds only objects");
            Add(std::move(part), 0);
        }
    } else {
        Add(std::move(root), 0);
    }
    // Every screen's blueprint is kept for the whole run.
    Objects_.shrink_to_fit();
}

// Numbers the objects depth first, so a parent always comes before its children, as Build needs. A
// root with children A and C, where A holds B, gives root 1, A 2, B 3, C 4. The recursion can
// reallocate Objects_, so entries are reached by index and not through a kept reference.
void Blueprint::Add(Markup object, size_t parent)
{
    const size_t index = Objects_.size();
    // The settings are taken first because the loop below treats each remaining part as a
    // component or a child object.
    Objects_.push_back({TakeObjectSettings(object), parent, {}, {}});
    Objects_[parent].Children.push_back(index);
    Objects_[index].Components.reserve(std::ranges::count_if(object.Parts, IsComponent));
    for (Markup& part : object.Parts) {
        if (IsComponent(part)) {
            const bool enabled = TakeEnabled(part);
            part.Parts.shrink_to_fit();
            Objects_[index].Components.push_back({std::move(part), enabled});
        } else {
            Add(std::move(part), index);
        }
    }
}

std::vector<Blueprint::Root> Blueprint::Build(SceneObject* parent) const
{
    // Runs parallel to Objects_, so that a plan's index also finds its object.
    std::vector<SceneObject*> objects{parent};
    objects.reserve(Objects_.size());
    std::vector<Root> roots;
    try {
        for (size_t index = 1; index < Objects_.size(); ++index) {
            const ObjectPlan& plan = Objects_[index];
            const bool isRoot = plan.Parent == 0;
            const bool active = plan.Settings.Active;
            // Roots start inactive whatever was authored, so their trees stay inactive while
            // fields are still unbound. The authored state goes back to the caller in Root.
            objects.push_back(&SceneObject::Create(plan.Settings.Name, objects[plan.Parent], active && !isRoot));
            if (isRoot)
                roots.push_back({objects.back(), active});
            Furnish(*objects.back(), plan);
        }
        Bind(objects);
    } catch (...) {
        // Destroying the roots is enough, as each other object lies below one of them.
        for (const Root& root : roots)
            root.Object->DestroyNow();
        throw;
    }
    return roots;
}

void Blueprint::Furnish(SceneObject& object, const ObjectPlan& plan)
{
    object.Layer = plan.Settings.Layer;
    plan.Settings.ApplyTo(object.Place());
    for (const ComponentPlan& planned : plan.Components) {
        std::unique_ptr<Component> made = MakeComponent(planned.Fields.Name);
        if (!made)
            planned.Fields.Fail(fmt::format("unknown component \"{}\"", planned.Fields.Name));
        // The order of attaching matters: Bind matches components to their plans by slot.
        Component& component = object.Attach(std::move(made));
        if (!planned.Enabled)
            component.SetEnabled(false);
    }
}

void Blueprint::Bind(const std::vector<SceneObject*>& objects) const
{
    size_t index = 1;
    const Markup nothing;
    // The index is captured by reference, so a path is searched from the object whose component is
    // being filled.
    AuthoredReader reader(nothing, [&](std::string_view path) {
        const std::optional<size_t> found = Resolve(index, path);
        return found ? objects[*found] : nullptr;
    });
    ReadPlaced(reader, [&] {
        for (; index < Objects_.size(); ++index) {
            const std::vector<ComponentPlan>& planned = Objects_[index].Components;
            for (size_t slot = 0; slot < planned.size(); ++slot) {
                reader.Reset(planned[slot].Fields);
                Visit(reader, *objects[index]->Components()[slot]);
            }
        }
    });
}

// An empty path, from a bare "@", is the object itself. Answers are remembered by the address of
// the text, since the same words elsewhere may mean another object. The plan's markup must
// therefore stay where it is after the first Build. Plan indices are stored, not objects, so later
// builds can use them too.
std::optional<size_t> Blueprint::Resolve(size_t from, std::string_view path) const
{
    if (path.empty())
        return from;
    if (const auto known = Resolved_.find(path.data()); known != Resolved_.end())
        return known->second;
    const std::optional<size_t> found = SearchOutwards(from, path);
    if (found)
        Resolved_.emplace(path.data(), *found);
    return found;
}

std::optional<size_t> Blueprint::SearchOutwards(size_t from, std::string_view path) const
{
    const auto childrenOf = [&](size_t index) -> const auto&
    {
        return Objects_[index].Children;
    };
    const auto nameOf = [&](size_t index) -> const auto&
    {
        return Objects_[index].Settings.Name;
    };
    const size_t slash = path.find('/');
    // Widens the search one ancestor at a time. From an icon in the second of two objects named
    // "Row", "Row/Label" finds nothing below the icon; at that second Row the first name matches
    // the scope itself, so its own Label is taken and the other Row is never searched.
    for (size_t scope = from;; scope = Objects_[scope].Parent) {
        std::optional<size_t> found = FindNearestBelow(scope, path, childrenOf, nameOf);
        // Among namesakes, such as the rows of a list, the one that holds the component is the nearest.
        if (!found && scope != 0 && nameOf(scope) == path.substr(0, slash))
            found = slash == path.npos ? scope : FindNearestBelow(scope, path.substr(slash + 1), childrenOf, nameOf);
        if (found || scope == 0)
            return found;
    }
}

} // namespace Engine
