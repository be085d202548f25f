/*
 * Runs the app in fixed virtual steps and records what each frame cost. RunFrame finishes pending
 * HTTP exchanges, starts the app on its first call, advances the device's clock, runs the engine
 * and paints unless painting is deferred. The log it fills is handed over and emptied by
 * TakeFrameLog.
 */
#include "app/driver/scripted_run.h"

#include "app/app.h"
#include "engine/assets/template.h"
#include "engine/render/display.h"

#include <chrono>
#include <ctime>

namespace Brevanto::Sudoku::Driver {
namespace {

// Only the difference between two calls is of use. 2 s and 500,000 ns give 2000.5.
double CpuMilliseconds()
{
    timespec time{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace

ScriptedRun::ScriptedRun(const LaunchOptions& launch, RunOptions options)
    : Device(launch.Device), Options_(std::move(options))
{
    if (launch.Size)
        Display::Current().Resize(*launch.Size);
}

void ScriptedRun::RunFrame()
{
    // Done before the timers start, so it does not count towards the frame.
    Device.Http.FinishExchanges();
    const auto began = std::chrono::steady_clock::now();
    const double cpuBegan = CpuMilliseconds();
    // The flag is set before Start runs, so a start that throws is not tried again by the next
    // frame.
    if (!std::exchange(Started_, true))
        Start();

    constexpr std::chrono::duration<double> length(1.0 / FramesPerSecond);
    Device.Clock.Advance(length);
    Runtime_.RunFrame(static_cast<float>(length.count()));
    if (!Options_.DeferPainting && !Picture_.Update().empty())
        ++Frames_.Painted;

    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - began;
    Frames_.Milliseconds.push_back(took.count());
    Frames_.CpuMilliseconds.push_back(CpuMilliseconds() - cpuBegan);
}

void ScriptedRun::Start()
{
    const bool previews = !Options_.Template.empty();
    try {
        StartApp(Options_.Scene.empty() && !previews ? FirstScene : Options_.Scene);
        if (previews)
            ShowTemplate();
    } catch (const std::exception& error) {
        LogFault(error.what());
        throw;
    }
}

void ScriptedRun::ShowTemplate()
{
    std::filesystem::path path = Options_.Template;
    // "/tmp/a/row.xml" lays "/tmp/a" over the content and then loads "row".
    if (path.is_absolute()) {
        Overlay_.emplace(path.parent_path());
        path = path.stem();
    }
    Template::Load(path.string()).Instantiate(&Template::Load("driver/bare_canvas").Instantiate());
}

const Platform::Framebuffer& ScriptedRun::Picture()
{
    // Catches up on deferred painting; this update is not counted in Painted.
    Picture_.Update();
    return Picture_;
}

} // namespace Brevanto::Sudoku::Driver
