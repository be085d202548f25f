// ploventa-drive: the whole game offscreen, played by requests on standard input. See docs/driver.md.

#include "app/command_line.h"
#include "app/driver/requests.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

using namespace Brevanto::Sudoku;

// Must run after the shared options are registered, as RunProgram does, because get_option throws
// for a name that the parser does not know. The callbacks keep references to `device` and `run`,
// so both must outlive the parsing.
void AddOptions(CLI::App& parser, Platform::DeviceOptions& device, Driver::RunOptions& run)
{
    const auto setNow = [&device](const std::string& text) {
        device.Now = Ticks::Parse(text);
        if (!device.Now)
            throw CLI::ValidationError("--now", "expected a time such as 2025-03-07T10:15:30");
    };
    parser.get_option("--data-dir")->required();
    parser.add_option_function<std::string>("--now", setNow, "Where the wall clock starts")->type_name("TIME");
    parser.add_option("--seed", device.Seed, "The seed of all chance")->type_name("N");
    parser.add_option("--locale", device.Locale, "The device's locale, such as pt-BR")->type_name("TAG");
    parser.add_option("--scene", run.Scene, "The scene to start with")->type_name("NAME");
    parser.add_option("--template", run.Template, "Show this template on a bare canvas")->type_name("PATH");
    parser.add_flag("--no-paint", run.DeferPainting, "Paint only for a shot");
}

void Serve(const LaunchOptions& launch, const Driver::RunOptions& options)
{
    Driver::ScriptedRun run(launch, options);
    // HasQuit is tested before the read, so no further line is taken from the input after a quit
    // request. std::endl flushes each answer, which a caller that waits for it before sending more
    // depends on.
    for (std::string line; !run.HasQuit() && std::getline(std::cin, line);)
        std::cout << Driver::Answer(run, line).Dump() << std::endl;
    // Covers input that ends without a quit request. After such a request this is a second call.
    run.Quit();
}

} // namespace

int main(int argc, char** argv)
{
    // Filled while the options are parsed and read when Run is called; both lambdas hold it by
    // reference.
    Driver::RunOptions run;
    return RunProgram({"ploventa-drive", "Plays Ploventa offscreen: one JSON request a line in, one answer a line out.",
                       [&](CLI::App& parser, LaunchOptions& launch) { AddOptions(parser, launch.Device, run); },
                       [&](const LaunchOptions& launch) { Serve(launch, run); }},
                      argc, argv);
}
