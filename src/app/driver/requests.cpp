/*
 * Answers one JSON request at a time by driving a ScriptedRun. Answer parses the line, finds the
 * handler under "do" and merges the members it returns behind "ok"; an exception from any of these
 * steps becomes an answer with "ok" false and the message. Handlers for input queue it and then
 * run frames, so its effect is there for the next request. Others only read or set state, and some
 * of these run a first frame if the app has not started.
 */
#include "app/driver/requests.h"

#include "app/driver/legacy_director.h"
#include "app/driver/look.h"
#include "app/driver/window_space.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "foundation/essentials/save_file.h"
#include "foundation/localization/localization_manager.h"

#include <fmt/format.h>

#include <map>

namespace Brevanto::Sudoku::Driver {

namespace {

namespace SaveFile = Quorrel::Essentials::SaveFile;

// Seven days, 604800 seconds. The limit also keeps the frame count well within an int.
constexpr double LongestWait = 7 * 24 * 60 * 60;
constexpr double DefaultDragSeconds = 0.3;

/// The member as a `T`; `fallback` when the request leaves it out. The error for a wrong kind names the member.
template <typename T>
T Optional(const Json& request, std::string_view name, T fallback)
{
    // The request is written out and read back through the same Fields reader as other records. A
    // member that is present overwrites `fallback`; otherwise it stays as it was passed in.
    ReadJson(request.Dump(), [&](Fields& fields) {
        fields.BeginRecord();
        fields(name, fallback);
        fields.EndRecord();
    });
    return fallback;
}

template <typename T>
T Required(const Json& request, std::string_view name)
{
    // An explicit null counts as missing, so the T{} below is not returned for an absent member.
    if (request[name].IsNull())
        throw std::invalid_argument(fmt::format("The request lacks \"{}\"", name));
    return Optional(request, name, T{});
}

Vec2 RequiredPoint(const Json& request, std::string_view name)
{
    const auto [x, y] = Required<std::array<float, 2>>(request, name);
    return FromWindow({x, y});
}

int FramesIn(double seconds)
{
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(seconds >= 0 && seconds <= LongestWait))
        throw std::invalid_argument(fmt::format("\"seconds\" must be from 0 to {}", LongestWait));
    // At least one frame, even for 0 seconds. At 60 frames a second, 0.3 seconds would give 18.
    return std::max(1, static_cast<int>(std::lround(seconds * ScriptedRun::FramesPerSecond)));
}

// For requests that need the app's objects or a picture but may come before any wait.
void EnsureStarted(ScriptedRun& run)
{
    if (!run.HasStarted())
        run.RunFrame();
}

Json Wait(ScriptedRun& run, const Json& request)
{
    // The count is worked out once, before the first frame, so a bad duration runs nothing.
    for (int left = FramesIn(Required<double>(request, "seconds")); left > 0; --left)
        run.RunFrame();
    return {};
}

/// Down, a frame, `steps` frames of moving, up, a frame.
Json Stroke(ScriptedRun& run, Vec2 from, Vec2 to, int steps)
{
    Input& input = Input::Current();
    input.QueuePointerDown(from);
    run.RunFrame();
    // Starts at 1 because the press has already been at `from`, and ends exactly on `to`: four
    // steps go to 0.25, 0.5, 0.75 and 1 of the way. With no steps, as for a tap, the loop and its
    // division are skipped.
    for (int step = 1; step <= steps; ++step) {
        input.QueuePointerMove(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        run.RunFrame();
    }
    input.QueuePointerUp(to);
    run.RunFrame();
    return {};
}

Json Tap(ScriptedRun& run, const Json& request)
{
    const Vec2 point = FromWindow({Required<float>(request, "x"), Required<float>(request, "y")});
    return Stroke(run, point, point, 0);
}

Json Drag(ScriptedRun& run, const Json& request)
{
    const int steps = FramesIn(Optional(request, "seconds", DefaultDragSeconds));
    // The points are read before Stroke begins, so a request with a bad point does not leave the
    // pointer down.
    return Stroke(run, RequiredPoint(request, "from"), RequiredPoint(request, "to"), steps);
}

Json Type(ScriptedRun& run, const Json& request)
{
    auto text = Required<std::string>(request, "text");
    // Refused up front, since without an owner of the keyboard the text would have nowhere to go.
    if (!Input::Current().KeyboardOwner())
        throw std::invalid_argument("No input has the focus");
    Input::Current().QueueText(std::move(text));
    run.RunFrame();
    return {};
}

Json Look(ScriptedRun&, const Json&)
{
    return Json::Object({{"screens", LookAtScreens()}, {"objects", LookAtObjects()}, {"board", LookAtBoard()}});
}

Json Text(ScriptedRun& run, const Json& request)
{
    const auto key = Required<std::string>(request, "key");
    EnsureStarted(run);
    return Json::Object({{"text", LocalizationManager::Instance()->GetTextValue(key)}});
}

Json Shot(ScriptedRun& run, const Json& request)
{
    const auto file = Required<std::string>(request, "file");
    EnsureStarted(run);
    run.Picture().SavePng(file);
    return {};
}

Json ReadOrWriteRecord(ScriptedRun& run, const Json& request)
{
    const std::filesystem::path path = SaveFile::PathOf(Required<std::string>(request, "name"));
    // Writing is refused once the app has started, when it may already have read the record. A
    // write falls through to the read below, so the answer shows what was stored.
    if (request.Has("value")) {
        if (run.HasStarted())
            throw std::invalid_argument("A record can only be written before the app starts");
        SaveFile::Write(path, request["value"].Dump());
    }
    // Flushed first, so that the read sees saves that are still waiting.
    run.Device.Storage.Flush();
    const std::optional<std::string> text = SaveFile::Read(path);
    // A record that does not exist is answered as a null value, not as an error.
    return Json::Object({{"value", text ? Json::Parse(*text) : Json{}}});
}

Json Focus(ScriptedRun&, const Json& request)
{
    const bool on = Required<bool>(request, "on");
    // Focus and background are opposites, hence the negation. No frame is run, so the app reacts
    // in the next request that runs one.
    Runtime::Current().SetInBackground(!on);
    return {};
}

Json SetClock(ScriptedRun& run, const Json& request)
{
    const std::optional<Ticks> now = Ticks::Parse(Required<std::string>(request, "now"));
    if (!now)
        throw std::invalid_argument("\"now\" must be a time such as 2025-03-08T00:00:01");
    // Moves the clock without running a frame.
    run.Device.Clock.Set(*now);
    return {};
}

Json Ads(ScriptedRun& run, const Json& request)
{
    Platform::ScriptedAdClient& ads = run.Device.Ads;
    // All is read before anything is set, so that a bad request changes nothing.
    std::tie(ads.Fills.Banner, ads.Fills.Interstitial, ads.Fills.Rewarded, ads.Watch, ads.Paid) = std::tuple(
        Optional(request, "banner", ads.Fills.Banner), Optional(request, "interstitial", ads.Fills.Interstitial),
        Optional(request, "rewarded", ads.Fills.Rewarded), Optional(request, "watch", ads.Watch),
        Optional(request, "paid", ads.Paid));
    return {};
}

Json Events(ScriptedRun& run, const Json&)
{
    // A save that is about to fail belongs to this answer.
    run.Device.Storage.Flush();
    Json::List events;
    for (auto& [kind, name, params] : run.Device.Journal.Take()) {
        Json& event = events.emplace_back(Json::Object({{"kind", kind}, {"name", name}}));
        // "params" is left out when there are none, so a reader must not count on it.
        if (params.IsObject() && !params.AsObject().empty())
            event.Set("params", std::move(params));
    }
    return Json::Object({{"events", std::move(events)}});
}

Json Frames(ScriptedRun& run, const Json&)
{
    FrameLog log = run.TakeFrameLog();
    // Sorts the times in place and returns a lookup that refers to them, so the log must outlive
    // it. The lookup takes the nearest rank, rounded up: of 10 times, 50 gives index (500 + 99) /
    // 100 - 1 = 4, the fifth smallest, while 99 and 100 both give index 9, the largest. No times
    // give 0.
    const auto percentiles = [](std::vector<double>& times) {
        std::ranges::sort(times);
        return
            [&times](size_t percent) { return times.empty() ? 0.0 : times[(times.size() * percent + 99) / 100 - 1]; };
    };
    const auto real = percentiles(log.Milliseconds);
    const auto cpu = percentiles(log.CpuMilliseconds);
    return Json::Object({{"count", log.Milliseconds.size()},
                         {"painted", log.Painted},
                         {"median_ms", real(50)},
                         {"p99_ms", real(99)},
                         {"max_ms", real(100)},
                         {"cpu_p99_ms", cpu(99)},
                         {"cpu_max_ms", cpu(100)}});
}

Json Resize(ScriptedRun& run, const Json& request)
{
    const Vec2 size = CheckedWindowSize(Required<int>(request, "width"), Required<int>(request, "height"));
    const auto insets = Optional(request, "insets", std::array<float, 4>{});
    const auto [left, top, right, bottom] = insets;
    // Insets that meet are refused as well: 300 and 240 on a width of 540 would leave nothing
    // between them.
    if (std::ranges::min(insets) < 0 || left + right >= size.x || top + bottom >= size.y)
        throw std::invalid_argument("\"insets\" must lie inside the window");
    Display::Current().Resize(size, {left, top, right, bottom});
    // Before the start no frame is run, so the size can be chosen without starting the app.
    if (run.HasStarted())
        run.RunFrame();
    return {};
}

Json Back(ScriptedRun& run, const Json&)
{
    // Press and release are queued together and reach the app in the same frame.
    Input::Current().QueueKey(Key::Escape);
    Input::Current().QueueKeyRelease(Key::Escape);
    run.RunFrame();
    return {};
}

Json Menu(ScriptedRun& run, const Json& request)
{
    const auto name = Required<std::string>(request, "to");
    const std::optional<GameRenderState> panel = ParseEnum<GameRenderState>(name);
    LegacyDirector* director = LegacyDirector::Instance();
    // Checked apart from the name, so that the error tells a director that is missing or still
    // starting from a panel that does not exist.
    if (!director || !director->IsReady())
        throw std::invalid_argument("The older panels are not showing");
    if (!panel || !director->MoveTo(*panel))
        throw std::invalid_argument(fmt::format("There is no panel \"{}\"", name));
    // One frame only: the transition has begun, and a wait is needed to see it finished.
    run.RunFrame();
    return {};
}

Json Quit(ScriptedRun& run, const Json& request)
{
    // Quits before the events are collected, so that those recorded on the way out are in this
    // last answer.
    run.Quit();
    return Events(run, request);
}

/// Each answers the members to add to "ok", or null for none.
const std::map<std::string_view, Json (*)(ScriptedRun&, const Json&)> Requests{
    {"wait", Wait},     {"tap", Tap},        {"drag", Drag}, {"type", Type},
    {"look", Look},     {"text", Text},      {"shot", Shot}, {"record", ReadOrWriteRecord},
    {"focus", Focus},   {"clock", SetClock}, {"ads", Ads},   {"events", Events},
    {"frames", Frames}, {"resize", Resize},  {"quit", Quit}, {"back", Back},
    {"menu", Menu},
};

} // namespace

Json Answer(ScriptedRun& run, std::string_view line)
{
    try {
        const Json request = Json::Parse(line);
        const auto name = Required<std::string>(request, "do");
        const auto found = Requests.find(name);
        if (found == Requests.end())
            throw std::invalid_argument(fmt::format("There is no request \"{}\"", name));

        const Json result = found->second(run, request);
        // A handler that returns null adds nothing, and the answer is then just "ok".
        Json::Members answer = result.IsObject() ? result.AsObject() : Json::Members{};
        // Put in front, so that "ok" is the first member of the printed line.
        answer.emplace(answer.begin(), "ok", true);
        return answer;
    } catch (const std::exception& error) {
        return Json::Object({{"ok", false}, {"error", error.what()}});
    }
}

} // namespace Brevanto::Sudoku::Driver
