// The real program in a real window, watched from outside: its launch, its memory, and its cost at rest.

#include "engine/data/files.h"
#include "play/game_player.h"
#include "play/virtual_desktop.h"
#include "resident_memory.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

void Await(std::string_view what, const std::function<bool()>& condition)
{
    for (const auto end = Stopwatch::now() + 20s; !condition(); std::this_thread::sleep_for(1ms)) {
        if (Stopwatch::now() > end)
            throw std::runtime_error(fmt::format("Waited in vain for {}", what));
    }
}

/// A player comes back to a game in progress, which was begun through the driver.
class Comeback {
public:
    explicit Comeback(bool sound)
    {
        GamePlayer player;
        player.Return();
        player.PutRecord("settings_data", Json::Object({{"_MusicToggle", sound}, {"_SFXToggle", sound}}));
        player.StartGame();
        player.Solve(10);
        player.LeaveGame();
        player.Wait(1);
        ContinueButton_ = player.Find("ContinueGameButton").value().Bounds.Center();
        player.Restart();
        std::filesystem::copy(player.DataFolder(), Folder_);
    }

    /// Answers the time from the launch to the first picture.
    Duration Launch()
    {
        Launched_ = Stopwatch::now();
        Game_.emplace(VirtualDesktop::GameCommand(Desktop.Display(), Home_.Path, {"--size", "540x960"}));
        Await("a picture", [this] { return Desktop.ShowsAnything(); });
        return Stopwatch::now() - Launched_;
    }

    /// Clicks where the button will be until the game logs the press, and answers the time from the launch to that.
    Duration Continue() const
    {
        const ChildProcess mouse(Desktop.ClickCommand(ContinueButton_, 2000));
        const std::filesystem::path log = Folder_ / "events.jsonl";
        Await("a tap to be taken",
              [&] { return exists(log) && ReadFile(log).find("CONTINUE_GAME") != std::string::npos; });
        return Stopwatch::now() - Launched_;
    }

    pid_t GameId() const { return Game_->Id(); }

    const VirtualDesktop Desktop{540, 960};

private:
    const TempFolder Home_;
    const std::filesystem::path Folder_ = Home_.Path / "ploventa";
    Vec2 ContinueButton_;
    Stopwatch::time_point Launched_;
    std::optional<ChildProcess> Game_;
};

/// Of all its threads.
Duration CpuTime(pid_t process)
{
    clockid_t clock{};
    timespec time{};
    if (::clock_getcpuclockid(process, &clock) != 0 || ::clock_gettime(clock, &time) != 0)
        throw std::runtime_error("The game has ended");
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// On a board at rest, nothing but the clock changes the picture.
Stopwatch::time_point AwaitTick(const VirtualDesktop& desktop)
{
    std::this_thread::sleep_for(700ms);
    const std::string before = desktop.Picture();
    Await("the clock to tick", [&] { return desktop.Picture() != before; });
    return Stopwatch::now();
}

void Launch(benchmark::State& state)
{
    Comeback run(true);
    for (auto _ : state) {
        state.counters["picture_ms"] = run.Launch() / 1ms;
        state.counters["home_ms"] = run.Continue() / 1ms;
    }
}

void OpenGameWithSound(benchmark::State& state)
{
    Comeback run(true);
    for (auto _ : state) {
        run.Launch();
        run.Continue();
        std::this_thread::sleep_for(4s);
        state.counters["resident_mb"] = ResidentMegabytes(run.GameId());
    }
}

void OpenGameAtRest(benchmark::State& state)
{
    constexpr int Ticks = 10;
    Comeback run(false);
    run.Launch();
    run.Continue();
    // The board comes in, and the window stays watchful for a while after that.
    std::this_thread::sleep_for(6s);
    for (auto _ : state) {
        const Stopwatch::time_point first = AwaitTick(run.Desktop);
        const Duration cpuBefore = CpuTime(run.GameId());
        Duration passed{};
        for (int tick = 0; tick < Ticks; ++tick)
            passed = AwaitTick(run.Desktop) - first;
        state.counters["cpu_percent"] = 100 * (CpuTime(run.GameId()) - cpuBefore) / passed;
        state.counters["clock_error_percent"] = 100 * std::abs(passed / Duration(Ticks) - 1);
    }
}

BENCHMARK(Launch)->Iterations(1)->Repetitions(7)->Unit(benchmark::kSecond);
BENCHMARK(OpenGameWithSound)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(OpenGameAtRest)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
