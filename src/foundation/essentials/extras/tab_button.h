// One tab of a `TabGroup`.

#pragma once

#include "engine/input/pointer.h"
#include "engine/render/sprite.h"
#include "engine/scene/action.h"

namespace Quorrel::Essentials {

class TabGroup;

/// Templates name it `ToolboxTabButton`, since the older panels have a tab button of their own.
class TabButton final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    void Select() { Perform(onTabSelected); }
    void Deselect() { Perform(onTabDeselected); }

    void OnPointerClick(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

    Ref<TabGroup> tabGroup;
    /// The image on its own object.
    Ref<Image> background;
    ActionList onTabSelected;
    ActionList onTabDeselected;

private:
    void OnStart() override;
};

} // namespace Quorrel::Essentials
