// What a frame costs to draw.

#include "engine/assets/template.h"
#include "engine/data/content.h"
#include "engine/render/display.h"
#include "engine/render/label.h"
#include "engine/runtime.h"
#include "engine/scene/stage.h"
#include "platform/common/framebuffer.h"
#include "support/test_data.h"
#include "support/test_device.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

constexpr float FrameSeconds = 1.0f / 60;

/// A board-like scene on a display as wide as the benchmark's argument.
struct BoardScene {
    explicit BoardScene(const benchmark::State& state)
    {
        const auto width = static_cast<float>(state.range(0));
        Display::Current().Resize({width, width * 16 / 9});
        Frame();
    }

    void Frame()
    {
        Loop.RunFrame(FrameSeconds);
        Picture.Update();
    }

    TestDevice Device;
    Runtime Loop;
    ContentOverlay Samples{TestData("render")};
    SceneObject& Game = Template::Load("drawing/board").Instantiate();
    Platform::Framebuffer Picture;
};

/// The list is built again and every pixel is painted.
void FullFrame(benchmark::State& state)
{
    BoardScene scene(state);
    for (auto _ : state) {
        Stage::Current().MarkChanged();
        scene.Loop.RunFrame(FrameSeconds);
        scene.Picture.Repaint();
    }
}

void ClockTickFrame(benchmark::State& state)
{
    BoardScene scene(state);
    Label& clock = *scene.Game.FindDescendant("Time")->Get<Label>();
    int seconds = 0;
    for (auto _ : state) {
        ++seconds;
        clock.SetText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
        scene.Frame();
    }
}

/// Nothing of the dialog can be taken from a cache, as it has a new size in every frame.
void GrowingDialogFrame(benchmark::State& state)
{
    BoardScene scene(state);
    Placement& card = Template::Load("drawing/sampler").Instantiate().Find("Card")->Place();
    int frame = 0;
    for (auto _ : state) {
        const float scale = 0.9f + static_cast<float>(++frame % 1000) / 10000;
        card.SetScale({scale, scale});
        scene.Frame();
    }
}

void StillFrameOf2000Objects(benchmark::State& state)
{
    BoardScene scene(state);
    const Template dot = Template::Parse(R"(<object width="0.1" height="0.1"><SpriteRenderer Radius="1"/></object>)");
    for (size_t count = Stage::Current().FindAll<Graphic>().size(); count < 2000; ++count)
        dot.Instantiate(&scene.Game);
    scene.Frame();
    for (auto _ : state)
        scene.Frame();
}

/// Painting is done on another thread, which the usual clock would miss.
void TimeFrames(benchmark::internal::Benchmark* frames)
{
    frames->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(FullFrame)->Arg(540)->Arg(1080)->Apply(TimeFrames);
BENCHMARK(ClockTickFrame)->Arg(540)->Apply(TimeFrames);
BENCHMARK(GrowingDialogFrame)->Arg(540)->Arg(1080)->Apply(TimeFrames);
BENCHMARK(StillFrameOf2000Objects)->Arg(540)->Unit(benchmark::kMicrosecond);

} // namespace
