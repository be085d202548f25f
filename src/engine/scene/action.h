// Calls that are wired in a template rather than in code.

#pragma once

#include "engine/scene/scene_object.h"

#include <string>
#include <vector>

inline namespace Engine {

/// `<Action Target="@Panel" Name="Show" Argument="2"/>`: reaches `Component::OnCall` on the target's components.
/// Every object also knows "SetActive" with "true" or "false".
struct Action {
    Ref<SceneObject> Target;
    std::string Name;
    std::string Argument;

    void Describe(Fields& fields) { fields("Target", Target)("Name", Name)("Argument", Argument); }
};

using ActionList = std::vector<Action>;

/// Skips an action whose target is gone; one that no component knows is logged as a fault.
void Perform(const ActionList& actions);

} // namespace Engine
