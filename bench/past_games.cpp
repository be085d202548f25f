/*
 * Makes records of past play by taking games through the model's own calls for starting, saving
 * and winning. Each recorder loads its record, adds its games in memory and saves once at the end.
 */
#include "past_games.h"

#include "model/bank/puzzle_provider.h"
#include "model/modes/daily_puzzle_manager.h"
#include "model/modes/random_puzzle_manager.h"
#include "platform/clock.h"

namespace Brevanto::Sudoku {

void FillBoard(SudokuPuzzle& game)
{
    game.ProgressState = PuzzleProgressState::Playing;
    for (SudokuCell& cell : game.Puzzle) {
        if (cell.IsEmpty()) {
            // Must come before SetValue, so that the undo step holds the cell while it is still
            // empty.
            game.RegisterState(cell);
            cell.SetValue(cell.Solution);
        }
    }
}

void RecordDailyGames(int count)
{
    auto record = DailyPuzzleData::Load(DailyPuzzleManager::DAILY_FILENAME);
    // Starting at 1 leaves today free for the game that DailySaveTick begins.
    for (int index = 1; index <= count; ++index) {
        const Ticks day = Platform::Clock::Current().Today().AddDays(-index);
        SudokuPuzzle game(PuzzleProvider::GetRandomPuzzle(static_cast<int32_t>(day.DayNumber())), day);
        record.RegisterGameStart(game, false, false);
        FillBoard(game);
        // Saved after the filling, so the stored state includes the undo steps.
        record.SavePuzzleState(game);
        record.RegisterGameSuccess(game);
    }
    record.Save();
}

void RecordRandomGames(int count)
{
    auto record = RandomPuzzleData::Load(RandomPuzzleManager::RANDOM_FILENAME);
    record.Initialize();
    for (int index = 0; index < count; ++index) {
        // The board is not filled here: a random game adds only its start and its win.
        const SudokuPuzzle game(PuzzleProvider::GetRandomPuzzle(index), PuzzleSource::Random);
        record.RegisterGameStart(game);
        record.RegisterGameSuccess(game);
    }
    record.Save();
}

} // namespace Brevanto::Sudoku
