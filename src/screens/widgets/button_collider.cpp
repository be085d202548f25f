/*
 * Gives the main camera a raycaster at the start, unless it already has one.
 */
#include "screens/widgets/button_collider.h"

#include "engine/render/camera.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(ButtonCollider);

void ButtonCollider::OnStart()
{
    if (Camera* camera = Camera::Main())
        camera->Object().GetOrAdd<WorldRaycaster>();
}

} // namespace Brevanto::Sudoku::UI
