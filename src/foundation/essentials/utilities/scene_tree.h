// Walks of the scene tree, and paths through it.

#pragma once

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

#include <string>
#include <string_view>
#include <vector>

namespace Brevanto {

/// Marks a field that holds the id of a scene object, for tools that edit content.
struct SceneObjectIDAttribute {};

namespace Utilities {

/// On the object and all its descendants.
void SetObjectLayer(SceneObject& object, const std::string& layer);

/// An absolute path is looked for in the whole scene, any other below `parent`.
SceneObject* GetSceneObjectFromPath(const SceneObject* parent, std::string_view path, bool absolutePath);

/// The nearest ancestor whose name contains `name`.
SceneObject* FindParentWithName(const SceneObject& object, std::string_view name);

/// Of the direct children, those that are active in the hierarchy or, with `checkIfActive` false, those that are not.
int CountChildrenVisibility(const SceneObject& object, bool checkIfActive);
bool CheckAllChildrenVisibility(const SceneObject& object, bool checkIfActive);

void ShowChildren(SceneObject& object, int startIndex = 0);
void HideChildren(SceneObject& object, int startIndex = 0);

/// Of every active descendant, depth first.
std::vector<std::string> GetChildrenNames(SceneObject& object);

/// The names from `ancestor` down, as "P/A/B". Empty when the object is not below it.
std::string GetObjectFullPath(const SceneObject* object, const SceneObject* ancestor);

/// The sibling indices from below `ancestor` down, as "0/3/". Empty when the object is not below it.
std::string GetIndexPathFromParent(const SceneObject* object, const SceneObject* ancestor);

/// Null when the path leads nowhere.
SceneObject* GetSceneObjectFromIndexPath(SceneObject* parent, std::string_view indexPath);

/// Warns when the object has no `T`.
template <typename T>
bool CheckIfValidComponent(const SceneObject& object)
{
    if (object.Get<T>())
        return true;
    LogWarning("No " + ShortTypeName(typeid(T)) + " component found at " + object.Name);
    return false;
}

} // namespace Utilities

namespace SceneObjectExt {

/// Does nothing for a missing object, or one with no mesh renderer.
void SetMeshVisible(SceneObject* object, bool visible);

} // namespace SceneObjectExt
} // namespace Brevanto
