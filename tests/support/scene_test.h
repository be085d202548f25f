// The fixture for tests that need scene objects: a scripted device and a running engine.

#pragma once

#include "engine/runtime.h"
#include "engine/scene/stage.h"
#include "support/test_device.h"

#include <gtest/gtest.h>

/// A fault that the test does not take fails it.
class SceneTest : public testing::Test {
protected:
    explicit SceneTest(Platform::DeviceOptions options = {}) : Device(std::move(options)) {}
    ~SceneTest() override;

    /// At 60 frames a second, with the wall clock in step. A web exchange under way ends before the next frame.
    void RunFrames(int count);
    void RunSeconds(float seconds);
    /// Runs frames until the condition holds. Answers false when it still does not after `seconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);
    /// As `RunUntil`, for the work of another thread: real time passes between the frames, so that it gets its turn.
    [[nodiscard]] bool Await(const std::function<bool()>& condition);

    /// Pointer down on the object's centre, a frame, pointer up, a frame.
    void Tap(const SceneObject& object);

    /// The faults logged since the last call.
    std::vector<std::string> TakeFaults();

    TestDevice Device;
    Runtime Loop;

private:
    std::vector<std::string> Faults_;
    LogListener FaultListener_{[this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Fault)
            Faults_.emplace_back(line);
    }};
};
