/*
 * Finds, lists, shows and labels objects by walking the scene tree. Two kinds of path describe the
 * way from an ancestor to an object: by names, for reading, and by sibling indices, which
 * GetSceneObjectFromIndexPath can follow back down. Both come from DescribeWayDown, which climbs
 * parent links.
 */
#include "foundation/essentials/utilities/scene_tree.h"

#include "engine/data/strings.h"
#include "engine/render/mesh.h"
#include "engine/scene/stage.h"

#include <algorithm>
#include <optional>

namespace Brevanto {
namespace {

void SetChildrenActive(SceneObject& object, int startIndex, bool active)
{
    // A negative start counts as 0, and one past the last child changes nothing. Only direct
    // children are set.
    for (int index = std::max(startIndex, 0); index < object.ChildCount(); ++index)
        object.Child(index).SetActive(active);
}

/// Joins what `describe` says of each object on the way from just below `ancestor` down to `object`.
std::optional<std::string> DescribeWayDown(const SceneObject* object, const SceneObject* ancestor,
                                           std::string (*describe)(const SceneObject&))
{
    std::string way;
    // Climbs upwards but inserts at the front, so the text reads downwards. Running out of parents
    // means `ancestor` is not above the object, or is null, and gives no result.
    for (; object && object != ancestor; object = object->Parent())
        way.insert(0, describe(*object));
    return object ? std::optional(way) : std::nullopt;
}

} // namespace

namespace Utilities {

void SetObjectLayer(SceneObject& object, const std::string& layer)
{
    object.Walk([&layer](SceneObject& each) { each.Layer = layer; }, Search::All);
}

SceneObject* GetSceneObjectFromPath(const SceneObject* parent, std::string_view path, bool absolutePath)
{
    if (absolutePath)
        return Stage::Current().Find(path);
    return parent ? parent->Find(path) : nullptr;
}

SceneObject* FindParentWithName(const SceneObject& object, std::string_view name)
{
    SceneObject* ancestor = object.Parent();
    // Matches part of a name, so "Panel" also finds "MainPanel"; the nearest such ancestor wins.
    while (ancestor && ancestor->Name.find(name) == std::string::npos)
        ancestor = ancestor->Parent();
    return ancestor;
}

int CountChildrenVisibility(const SceneObject& object, bool checkIfActive)
{
    // Counts the children whose state equals the flag, so false counts the inactive ones.
    return static_cast<int>(std::ranges::count(object.Children(), checkIfActive, &SceneObject::IsActiveInHierarchy));
}

bool CheckAllChildrenVisibility(const SceneObject& object, bool checkIfActive)
{
    // True for an object without children, as 0 equals 0.
    return CountChildrenVisibility(object, checkIfActive) == object.ChildCount();
}

void ShowChildren(SceneObject& object, int startIndex)
{
    SetChildrenActive(object, startIndex, true);
}

void HideChildren(SceneObject& object, int startIndex)
{
    SetChildrenActive(object, startIndex, false);
}

std::vector<std::string> GetChildrenNames(SceneObject& object)
{
    std::vector<std::string> names;
    object.Walk([&](const SceneObject& each) {
        if (&each != &object && each.IsActiveInHierarchy())
            names.push_back(each.Name);
    });
    return names;
}

std::string GetObjectFullPath(const SceneObject* object, const SceneObject* ancestor)
{
    const auto way = DescribeWayDown(object, ancestor, [](const SceneObject& step) { return "/" + step.Name; });
    // A result implies that `ancestor` is not null, so its name can be read here.
    return way ? ancestor->Name + *way : "";
}

std::string GetIndexPathFromParent(const SceneObject* object, const SceneObject* ancestor)
{
    const auto describe = [](const SceneObject& step) { return std::to_string(step.SiblingIndex()) + "/"; };
    // Empty both when the object is the ancestor itself and when it is not below it. Indices hold
    // only while the siblings keep their order.
    return DescribeWayDown(object, ancestor, describe).value_or("");
}

SceneObject* GetSceneObjectFromIndexPath(SceneObject* parent, std::string_view indexPath)
{
    SceneObject* reached = parent;
    for (const std::string& part : Split(indexPath, '/')) {
        // Index paths end in a slash, so splitting "2/0/" leaves an empty last part. The rest
        // leads to the third child's first child, and an empty path to `parent` itself.
        if (part.empty())
            continue;
        // Text that is no number becomes -1 and fails the range check below.
        const int index = ParseNumber<int>(part).value_or(-1);
        if (!reached || index < 0 || index >= reached->ChildCount())
            return nullptr;
        reached = &reached->Child(index);
    }
    return reached;
}

} // namespace Utilities

void SceneObjectExt::SetMeshVisible(SceneObject* object, bool visible)
{
    // A missing object and one without a mesh renderer are both passed over silently.
    if (MeshRenderer* renderer = object ? object->Get<MeshRenderer>() : nullptr)
        renderer->SetEnabled(visible);
}

} // namespace Brevanto
