/*
 * Starts random and tutorial games and keeps the saved record in step. A new game is built, given
 * its limits and only then registered, so that the record receives it fully set up; a continued
 * game is read back from the record instead. Each start ends with a save.
 */
#include "model/modes/random_puzzle_manager.h"

#include "model/bank/puzzle_provider.h"

namespace Brevanto::Sudoku {

RandomPuzzleManager::RandomPuzzleManager(const SettingsData& settings)
    : RecordedPuzzleManager(settings, RANDOM_FILENAME)
{
}

void RandomPuzzleManager::Start(GameDifficulty difficulty, bool continueFromState)
{
    if (continueFromState) {
        // A game that got its second chance is back on record only from its next save tick.
        if (Puzzle_ && Puzzle_->ProgressState == PuzzleProgressState::Playing && !Data_.GetPuzzleFromState())
            Data_.SavePuzzleState(*Puzzle_);
        Puzzle_ = Data_.GetPuzzleFromState();
    } else {
        Puzzle_ =
            std::make_shared<Sudoku::SudokuPuzzle>(PuzzleProvider::GetRandomPuzzle(difficulty), PuzzleSource::Random);
        TakeLimitSettings();
        Data_.RegisterGameStart(*Puzzle_);
    }
    Data_.Save(false);
}

void RandomPuzzleManager::StartOnBoarding()
{
    Puzzle_ = std::make_shared<Sudoku::SudokuPuzzle>(PuzzleProvider::GetOnBoardingPuzzle(), PuzzleSource::Random);
    TakeLimitSettings();
    // Has to follow `TakeLimitSettings`, which would overwrite it, and precede the registration,
    // which puts the puzzle on record.
    Puzzle_->MistakeLimit = false;
    Data_.RegisterGameStart(*Puzzle_);
    Data_.Save(false);
}

void RandomPuzzleManager::RegisterRestart()
{
    // `RegisterGameFailure` has already cleared the active game, so this start finds none given up
    // and just opens a new report.
    Data_.RegisterGameStart(*Puzzle_);
}

} // namespace Brevanto::Sudoku
