// What it costs to build a large screen and to theme it.

#include "engine/assets/template.h"
#include "engine/runtime.h"
#include "engine/scene/stage.h"
#include "support/test_device.h"
#include "theming/theme_helper.h"
#include "theming/theme_manager.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Brevanto;

/// 601 objects, all but the root drawn and themed.
constexpr std::string_view LargeScreen = R"(<object><Canvas/><ThemeUpdater/>
  <repeat row="0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19"><repeat column="0 1 2 3 4 5 6 7 8 9">
    <use template="widgets/card" x="$column" y="$row" width="50" height="40">
      <use template="widgets/label" text="$column"/>
      <use template="widgets/icon" sprite="icon:house"/>
    </use>
  </repeat></repeat></object>)";

// What the benchmarks below need around them. Members are built in order before the constructor's
// body runs, so the device exists before the loop, and both before the theme manager is made.
struct Themed {
    Themed() { Template::FromResources("ThemeManager").Instantiate<Sudoku::ThemeManager>().Initialize(); }

    TestDevice Device;
    Runtime Loop;
};

// Times parsing alone, since the template is never instantiated.
void ExpandLargeScreen(benchmark::State& state)
{
    const Themed run;
    for (auto _ : state)
        benchmark::DoNotOptimize(Template::Parse(LargeScreen));
}
BENCHMARK(ExpandLargeScreen)->Unit(benchmark::kMillisecond);

void InstantiateLargeScreen(benchmark::State& state)
{
    Themed run;
    const Template screen = Template::Parse(LargeScreen);
    // Done ahead of the loop, so that the first iteration does not pay for loading.
    screen.Preload();
    for (auto _ : state) {
        SceneObject& root = screen.Instantiate();
        // Taking the screen down and the frame after it are not timed. Without DestroyNow, each
        // round would leave another 601 objects on the stage.
        state.PauseTiming();
        root.DestroyNow();
        run.Loop.RunFrame(0);
        state.ResumeTiming();
    }
}
BENCHMARK(InstantiateLargeScreen)->Unit(benchmark::kMillisecond);

void ThemeLargeScreen(benchmark::State& state)
{
    const Themed run;
    auto& root = Template::Parse(LargeScreen).Instantiate<Themes::ThemeUpdater>();
    const std::vector<Asset<Theme>>& themes = Sudoku::ThemeManager::Instance().GetAllThemes();
    size_t turn = 0;
    // Moves on one theme each time, so that with two or more no call repeats the theme just
    // applied. With three the order is 1, 2, 0, 1.
    for (auto _ : state)
        Themes::ThemeHelper::ApplyTheme(&root, themes[++turn % themes.size()]->ID);
}
BENCHMARK(ThemeLargeScreen)->Unit(benchmark::kMillisecond);

} // namespace
