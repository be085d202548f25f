// The whole game, played through the driver: what its frames cost, and whether its memory grows.

#include "past_games.h"
#include "play/game_player.h"
#include "resident_memory.h"
#include "support/test_device.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Brevanto::Sudoku;

/// The real work in the frames since the last call: "median_ms", "p99_ms" or "max_ms".
double TakeFrames(GamePlayer& player, std::string_view figure)
{
    return FromJsonTree<double>(player.Send("frames")[figure]);
}

/// No mission and no request for a rating comes between the games.
void KeepOffersAway(GamePlayer& player, std::vector<std::string> options = {})
{
    const Json missions = Json::Object({{"is_available", false}});
    player.UseRemoteValues({{"r_missions", missions.Dump()}, {"r_apprater_requiredwins", "999999"}},
                           std::move(options));
    player.Return();
}

void WinAndSettle(GamePlayer& player)
{
    player.Win();
    player.Wait(4);
    player.WaitForScreen(Screen::Finish);
}

/// From the home screen to the finish screen, at a pace that leaves hardly a frame still.
void WholeGame(benchmark::State& state)
{
    GamePlayer player({}, Player::Painting::EveryFrame);
    KeepOffersAway(player, {"--size", fmt::format("{}x{}", state.range(), state.range() * 16 / 9)});
    player.ReachHome();
    player.Send("frames");
    for (auto _ : state) {
        player.StartGame("Medium");
        player.MakeMistakes(1);
        WinAndSettle(player);
    }
    const Json frames = player.Send("frames");
    for (const char* figure : {"count", "painted", "median_ms", "p99_ms", "max_ms", "cpu_p99_ms", "cpu_max_ms"})
        state.counters[figure] = FromJsonTree<double>(frames[figure]);
}

/// Pushes every screen there is, and keeps the worst frame on the way to each and back.
class Tour {
public:
    explicit Tour(GamePlayer& player) : Player_(player) {}

    void Run()
    {
        Player_.ReachHome();
        Player_.Send("frames");
        for (const char* button : {"DailyGiftButton", "TrophiesButton", "StatisticsButton", "DailyButton"})
            OpenAndClose(button);
        PlayRandomGame();
        PlayDailyGame();
        GoThroughSettings();
    }

    /// The slowest first.
    std::multimap<double, std::string, std::greater<>> WorstFrames;
    /// The most processor time that a frame took.
    double WorstCpu = 0;

private:
    void Note(std::string what)
    {
        Player_.Wait(1);
        const Json frames = Player_.Send("frames");
        WorstFrames.emplace(FromJsonTree<double>(frames["max_ms"]), std::move(what));
        WorstCpu = std::max(WorstCpu, FromJsonTree<double>(frames["cpu_max_ms"]));
    }

    void Press(const std::string& button)
    {
        Player_.ScrollToAndPress(button);
        Note(button);
    }

    void OpenAndClose(const std::string& button)
    {
        Press(button);
        Player_.Press("CloseButton");
        Note(button + " back");
    }

    void PlayRandomGame()
    {
        Player_.StartGame("Easy");
        Player_.WaitForScreen(Screen::Mission);
        Note("New game");
        Press("PlayButton");
        OpenAndClose("TimerButton");
        OpenAndClose("ThemeButton");
        Player_.TapCell(Player_.EmptyCells().front());
        Press("Hints");
        WinAndSettle(Player_);
        Note("Random game");
        OpenAndClose("StatisticsButton");
        Press("HomeButton");
    }

    void PlayDailyGame()
    {
        Player_.Press("DailyChallengeButton");
        Player_.WaitForBoard();
        Note("New daily game");
        WinAndSettle(Player_);
        Note("Daily game");
        Press("HomeButton");
        Player_.Press("DailyChallengeButton");
    }

    void GoThroughSettings()
    {
        Press("SettingsButton");
        for (const char* button : {"ThemesButton", "LanguageButton", "RateAppButton", "MoreGamesButton"})
            OpenAndClose(button);
        Press("TutorialButton");
        Player_.Choose("YES");
        Player_.TextOf("BadgeNumber");
        Note("Tutorial");
    }

    GamePlayer& Player_;
};

void GivePastGames(const GamePlayer& player, int days)
{
    TestDevice device;
    RecordDailyGames(days);
    RecordRandomGames(5 * days);
    device.Storage.Flush();
    std::filesystem::copy(device.Storage.Folder(), player.DataFolder());
}

/// The argument is the number of daily games on record, with five random games to each.
void EveryScreen(benchmark::State& state)
{
    GamePlayer player({}, Player::Painting::EveryFrame);
    const Json missions = Json::Object({{"is_available", true}});
    player.UseRemoteValues({{"r_missions", missions.Dump()}, {"r_apprater_requiredwins", "999999"}});
    player.Return();
    GivePastGames(player, static_cast<int>(state.range()));
    Tour tour(player);
    for (auto _ : state)
        tour.Run();

    state.counters["worst_ms"] = tour.WorstFrames.begin()->first;
    state.counters["worst_cpu_ms"] = tour.WorstCpu;
    std::string slowest;
    for (const auto& [milliseconds, what] : tour.WorstFrames | std::views::take(3))
        slowest += fmt::format("{} {:.1f}; ", what, milliseconds);
    state.SetLabel(slowest);
}

/// The worst frame from the tap until all is repainted. The theme screen lies over the game's, so both are themed.
void ThemeChange(benchmark::State& state)
{
    GamePlayer player({}, Player::Painting::EveryFrame);
    KeepOffersAway(player);
    player.StartGame("Medium");
    player.Press("ThemeButton");
    player.Wait(1);
    player.Send("frames");
    for (auto _ : state) {
        player.Press("Dark");
        player.Wait(1);
    }
    state.counters["frame_ms"] = TakeFrames(player, "max_ms");
}

/// Only each game's board and its finish are painted, which fills the caches of pixels and text in far less time.
void HundredGames(benchmark::State& state)
{
    GamePlayer player;
    KeepOffersAway(player);
    player.StartGame();
    std::vector<double> megabytes;
    for (auto _ : state) {
        player.Solve(1);
        player.Shot("/dev/null");
        WinAndSettle(player);
        player.Shot("/dev/null");
        // The driver's own logs grow until they are taken.
        player.Events();
        player.Send("frames");
        megabytes.push_back(ResidentMegabytes(player.DriverId()));
        player.Press("NewGameButton");
    }
    state.counters["resident_mb"] = megabytes.back();
    state.counters["growth_mb"] = megabytes.back() - megabytes.at(19);
}

BENCHMARK(WholeGame)->Arg(540)->Arg(1080)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(EveryScreen)->Arg(0)->Arg(1000)->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);
BENCHMARK(ThemeChange)->Iterations(1)->Repetitions(5)->Unit(benchmark::kSecond);
BENCHMARK(HundredGames)->Iterations(100)->Unit(benchmark::kSecond);

} // namespace
