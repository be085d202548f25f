// A panel that keeps clear of notches and system bars.

#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace Quorrel::Essentials {

/// Its parent is expected to fill the display.
class SafeAreaPanel final : public Component {
private:
    void OnResized() override;

    Rect SafeArea_;
};

} // namespace Quorrel::Essentials
