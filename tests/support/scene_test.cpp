/*
 * Moves a test through engine time: every longer run comes down to RunFrames, which steps the
 * device's clock and the loop by the same 60th of a second.
 */
#include "support/scene_test.h"

#include "engine/input/input.h"

#include <chrono>
#include <thread>

namespace {

constexpr int FramesPerSecond = 60;

} // namespace

SceneTest::~SceneTest()
{
    for (const std::string& fault : Faults_)
        ADD_FAILURE() << "Unexpected fault: " << fault;
}

void SceneTest::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        Platform::Http::Current().FinishExchanges();
        Device.Clock.Advance(std::chrono::duration<double>(1.0 / FramesPerSecond));
        Loop.RunFrame(1.0f / FramesPerSecond);
    }
}

void SceneTest::RunSeconds(float seconds)
{
    RunFrames(static_cast<int>(std::lround(seconds * FramesPerSecond)));
}

bool SceneTest::RunUntil(const std::function<bool()>& condition, float seconds)
{
    // Asks before each frame, so a condition that already holds costs none. Ten seconds allow 600
    // frames, and the condition is asked once more after the last.
    for (float left = seconds * FramesPerSecond; !condition(); --left) {
        if (left <= 0)
            return false;
        RunFrames(1);
    }
    return true;
}

bool SceneTest::Await(const std::function<bool()>& condition)
{
    const auto sleepUnlessMet = [&] {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return false;
    };
    // 600 virtual seconds are 36000 frames, which with a sleep before each is at least 36 real
    // seconds.
    return RunUntil(sleepUnlessMet, 600);
}

void SceneTest::Tap(const SceneObject& object)
{
    const Vec2 point = object.Place().ScreenRect().Center();
    Input::Current().QueuePointerDown(point);
    RunFrames(1);
    Input::Current().QueuePointerUp(point);
    RunFrames(1);
}

std::vector<std::string> SceneTest::TakeFaults()
{
    return std::exchange(Faults_, {});
}
