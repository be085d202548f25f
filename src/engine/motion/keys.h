// The notation of keys that curves and clips share: "0: 0 -24; 0.3: 0 0 OutCubic".

#pragma once

#include "engine/motion/easing.h"

#include <vector>

inline namespace Engine {

struct AuthoredKey {
    float Time = 0;
    /// A colour is four numbers; true and false are 1 and 0.
    std::vector<float> Numbers;
    Ease Easing = Ease::Linear;
};

/// Reads the text under the cursor. Fails unless the keys are in order of time.
std::vector<AuthoredKey> ReadKeys(Fields& fields);

} // namespace Engine
