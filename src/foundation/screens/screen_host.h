// What the screen stack needs of the layers above it.

#pragma once

#include "engine/core/service.h"
#include "engine/scene/scene_object.h"
#include "foundation/essentials/flux/flux_interfaces.h"

#include <optional>
#include <string>
#include <vector>

inline namespace Engine {
class Camera;
}

namespace Brevanto::Sudoku::UI {

/// While none is offered, screens observe no store and keep their authored colours.
class ScreenHost : public Service<ScreenHost> {
public:
    /// The store that stacked screens observe; null while there is none.
    virtual Quorrel::Essentials::Flux::IStore* Store() = 0;

    /// None until there is a theme manager.
    virtual std::optional<std::string> CurrentTheme() = 0;
    /// The theme roots on an object and its active descendants.
    virtual std::vector<Ref<Component>> FindThemeRoots(SceneObject& object) = 0;
    /// Applies the current theme to one of those.
    virtual void ApplyTheme(Component& root) = 0;

    /// The game scene's camera; null when it names none.
    virtual Camera* SceneCamera() = 0;
};

} // namespace Brevanto::Sudoku::UI
