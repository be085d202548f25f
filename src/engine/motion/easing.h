// Easing functions and authored curves.

#pragma once

#include "engine/data/fields.h"

#include <vector>

inline namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutQuart,
    OutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
    /// Holds the start value until the end.
    Step,
};
NAME_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutQuart,
          OutExpo, InBack, OutBack, InOutBack, OutElastic, OutBounce, Step)

/// Maps progress from 0 to 1; the ends are exact.
float Eased(Ease ease, float progress);

/// A number over time, authored as keys: "0: 1; 0.5: 2 OutQuad; 1: 1". An easing shapes the way to its key.
class Curve {
public:
    struct Key {
        float Time = 0;
        float Value = 0;
        Ease Easing = Ease::Linear;

        void Describe(Fields& fields) { fields("Time", Time)("Value", Value)("Easing", Easing); }
    };

    std::vector<Key> Keys;

    /// Flat before the first key and after the last; 0 with no keys.
    float Evaluate(float time) const;
};

void Visit(Fields& fields, Curve& curve);

} // namespace Engine
