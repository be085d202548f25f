// One run of the app on the scripted device, at 60 virtual frames a second.

#pragma once

#include "app/command_line.h"
#include "engine/data/content.h"
#include "engine/runtime.h"
#include "platform/common/framebuffer.h"
#include "platform/scripted/scripted_device.h"

#include <string>
#include <vector>

namespace Brevanto::Sudoku::Driver {

struct RunOptions {
    /// Empty is the game's first scene, or none when there is a template to show.
    std::string Scene;
    /// A path of the content, or the full path of a file elsewhere, whose folder is then laid over the content.
    std::filesystem::path Template;
    bool DeferPainting = false;
};

struct FrameLog {
    /// The real time that each frame took.
    std::vector<double> Milliseconds;
    /// The processor time of all threads in each frame, which a busy machine does not stretch.
    std::vector<double> CpuMilliseconds;
    int Painted = 0;
};

class ScriptedRun {
public:
    static constexpr int FramesPerSecond = 60;

    ScriptedRun(const LaunchOptions& launch, RunOptions options);

    /// The first one starts the app, and throws if that fails.
    void RunFrame();
    bool HasStarted() const { return Started_; }

    void Quit() { Runtime_.Quit(); }
    bool HasQuit() const { return Runtime_.HasQuit(); }

    const Platform::Framebuffer& Picture();
    FrameLog TakeFrameLog() { return std::exchange(Frames_, {}); }

    Platform::ScriptedDevice Device;

private:
    void Start();
    void ShowTemplate();

    const RunOptions Options_;
    std::optional<ContentOverlay> Overlay_;
    Runtime Runtime_;
    Platform::Framebuffer Picture_;
    FrameLog Frames_;
    bool Started_ = false;
};

} // namespace Brevanto::Sudoku::Driver
