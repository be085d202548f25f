// Time as the frame loop counts it, in seconds. The wall clock is a device service.

#pragma once

#include "engine/core/service.h"

#include <cstdint>

inline namespace Engine {

class FrameTime final : public Service<FrameTime> {
public:
    static constexpr float FixedStep = 0.02f;
    /// A longer frame counts as this long, so that a stall or a trip to the background does not skip an animation.
    static constexpr float LongestFrame = 1.0f / 3;

    /// Since the start, scaled by `Scale`, as of the start of this frame.
    double Now = 0;
    float Delta = 0;
    /// Neither scaled nor limited.
    double RealNow = 0;
    float RealDelta = 0;
    float Scale = 1;
    int64_t FrameCount = 0;
    /// What the host aims for, in frames a second.
    int TargetFrameRate = 60;
};

} // namespace Engine
