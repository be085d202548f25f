/*
 * Turns a command line into LaunchOptions and runs a program with them, mapping each outcome to an
 * exit status. RunProgram registers the shared options first and the program's own second, then
 * parses, then calls Run. The option callbacks write straight into the LaunchOptions, so these
 * must live as long as the parser does.
 */
#include "app/command_line.h"

#include "engine/data/strings.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace Brevanto::Sudoku {

namespace {

constexpr int ShortestSide = 100;
constexpr int LongestSide = 8192;
constexpr int UsageStatus = 2;

Vec2 ParseSize(const std::string& text)
{
    const std::vector<std::string> sides = Split(text, 'x');
    const std::optional<int> width = ParseNumber<int>(sides.front());
    const std::optional<int> height = ParseNumber<int>(sides.back());
    // The count matters because front and back are the same element for "540", and skip the middle
    // one for "540x1x960"; both would otherwise pass as sizes.
    if (sides.size() != 2 || !width || !height)
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, such as 540x960");
    return CheckedWindowSize(*width, *height);
}

void AddSharedOptions(CLI::App& parser, LaunchOptions& options)
{
    Platform::DeviceOptions& device = options.Device;
    const auto setSize = [&options](const std::string& text) { options.Size = ParseSize(text); };
    parser.add_option("--data-dir", device.DataFolder, "Where saves are kept")->type_name("DIR");
    parser.add_option_function<std::string>("--size", setSize, "The window's size, such as 540x960")->type_name("WxH");
    parser.add_option("--settings", device.SettingsFile, "JSON laid over the shipped settings")->type_name("FILE");
    parser.add_option("--notification", device.Notification, "Start as if from this reminder")->type_name("ID");
    parser.add_option("--push", device.Push, "Start as if from a push message with this data")->type_name("JSON");
    parser.add_flag("--verbose", device.Verbose, "Keep the log on");
}

} // namespace

Vec2 CheckedWindowSize(int width, int height)
{
    // Both limits are allowed: 100x8192 passes, 99x500 does not.
    if (std::min(width, height) < ShortestSide || std::max(width, height) > LongestSide)
        throw std::invalid_argument(
            fmt::format("A window's sides are from {} to {} pixels", ShortestSide, LongestSide));
    return {static_cast<float>(width), static_cast<float>(height)};
}

int RunProgram(const Program& program, int argc, char** argv)
{
    LaunchOptions options;
    CLI::App parser(program.Description, program.Name);
    // The space and the version are joined as adjacent literals, so the macro must expand to a
    // string literal.
    parser.set_version_flag("--version", program.Name + " " PLOVENTA_VERSION);
    AddSharedOptions(parser, options);
    if (program.AddOptions)
        program.AddOptions(parser, options);

    try {
        // Help and version requests leave parse as exceptions too, so Run is not reached for them.
        parser.parse(argc, argv);
        program.Run(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // The order of the handlers counts: Success is a kind of ParseError, and that is a kind of
        // std::exception. Here the parser prints the requested text and gives status 0.
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", program.Name, error.what());
        return UsageStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.Name, error.what());
        return EXIT_FAILURE;
    }
}

} // namespace Brevanto::Sudoku
