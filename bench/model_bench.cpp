// The solver, the bank's load, and a save tick with years of play on record.

#include "engine/data/content.h"
#include "model/bank/bank_text.h"
#include "model/bank/puzzle_provider.h"
#include "model/modes/daily_puzzle_manager.h"
#include "model/modes/random_puzzle_manager.h"
#include "model/settings/settings_data.h"
#include "model/solver/generator.h"
#include "past_games.h"
#include "support/test_device.h"

#include <benchmark/benchmark.h>

namespace Brevanto::Sudoku {
namespace {

// Reading the bank and picking out the puzzles happen before the loop, so only solving is timed,
// one puzzle to an iteration.
void SolveGrandMaster(benchmark::State& state)
{
    const PuzzleDatabase bank = ParseBank(ReadContent(PuzzleProvider::BankFile), PuzzleProvider::BankFile);
    std::vector<Grid<int>> puzzles;
    for (const PuzzleData& puzzle : bank.StoredPuzzles()) {
        // Cells that are not givens become 0, so the solver gets the puzzle as a player first sees
        // it.
        if (puzzle.Difficulty == GameDifficulty::GrandMaster)
            std::ranges::transform(puzzle.Puzzle, puzzles.emplace_back().begin(),
                                   [](int code) { return BankCell::IsGiven(code) ? BankCell::Digit(code) : 0; });
    }

    const SudokuGenerator::Generator solver(BoxSize, BoxSize, GridSize, 0);
    size_t next = 0;
    for ([[maybe_unused]] auto round : state) {
        int score = 1;
        // Goes round the puzzles again when they run out, so the bank must hold at least one of
        // this difficulty. DoNotOptimize keeps the compiler from dropping a result that nobody
        // reads.
        benchmark::DoNotOptimize(solver.solve(puzzles[next++ % puzzles.size()], score));
    }
    // Makes the library report items_per_second, the counter that the limits table reads for this
    // benchmark.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SolveGrandMaster)->Unit(benchmark::kMicrosecond);

void LoadBank(benchmark::State& state)
{
    TestDevice device;
    for ([[maybe_unused]] auto round : state)
        PuzzleProvider::LoadDatabase();
}
BENCHMARK(LoadBank)->Unit(benchmark::kMillisecond);

/// The time is the frame's share; "written_ms" is how long the storage worker then takes.
void MeasureSaveTicks(benchmark::State& state, IPuzzleManager& manager)
{
    using Stopwatch = std::chrono::steady_clock;
    // A full board with its undo steps makes the saved state a large one.
    FillBoard(*manager.SudokuPuzzle());
    std::chrono::duration<double, std::milli> written{};
    for ([[maybe_unused]] auto round : state) {
        const auto start = Stopwatch::now();
        manager.SaveState();
        const auto handedOver = Stopwatch::now();
        Platform::Storage::Current().Flush();
        // Only SaveState counts as the iteration's time, given in seconds as the library expects.
        // If it takes 0.2 ms and the flush 5 ms, the iteration lasts 0.2 ms and the 5 go to
        // `written`. Flushing in each round also keeps one save's writing out of the next one's
        // time.
        state.SetIterationTime(std::chrono::duration<double>(handedOver - start).count());
        written += Stopwatch::now() - handedOver;
    }
    // The library divides the sum by the iterations: 100 ms over 20 rounds is reported as 5.
    state.counters["written_ms"] = {written.count(), benchmark::Counter::kAvgIterations};
}

void DailySaveTick(benchmark::State& state)
{
    TestDevice device;
    RecordDailyGames(static_cast<int>(state.range()));
    const SettingsData settings;
    DailyPuzzleManager manager(settings);
    manager.Start(device.Clock.Today(), false);
    MeasureSaveTicks(state, manager);
}
// Without UseManualTime the times set in MeasureSaveTicks would be ignored. The fixed count stops
// the library from adding rounds until the short manual times sum to its minimum, with a flush in
// each.
BENCHMARK(DailySaveTick)->Arg(0)->Arg(1000)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void RandomSaveTick(benchmark::State& state)
{
    TestDevice device;
    RecordRandomGames(static_cast<int>(state.range()));
    const SettingsData settings;
    RandomPuzzleManager manager(settings);
    manager.Start(GameDifficulty::Hard, false);
    MeasureSaveTicks(state, manager);
}
BENCHMARK(RandomSaveTick)->Arg(0)->Arg(5000)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void LoadDailyRecord(benchmark::State& state)
{
    TestDevice device;
    RecordDailyGames(static_cast<int>(state.range()));
    // Lets the storage worker finish first, so that its writing does not overlap the timed loads.
    device.Storage.Flush();
    for ([[maybe_unused]] auto round : state)
        benchmark::DoNotOptimize(DailyPuzzleData::Load(DailyPuzzleManager::DAILY_FILENAME));
}
BENCHMARK(LoadDailyRecord)->Arg(1000)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Brevanto::Sudoku
