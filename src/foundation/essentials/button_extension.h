// A button that also reports what the pointer does on it.

#pragma once

#include "engine/ui/button.h"

namespace Quorrel {

class ButtonExtension final : public Button {
public:
    Signal<> onPointerDown;
    Signal<> onPointerUp;
    Signal<> onPointerEnter;
    Signal<> onPointerExit;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
};

} // namespace Quorrel
