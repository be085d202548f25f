#include "model/modes/random_puzzle_manager.h"

#include "model/bank/puzzle_provider.h"

namespace Brevanto::Sudoku {

RandomPuzzleManager::RandomPuzzleManager(const SettingsData& settings)
    : PuzzleManager(settings), Data_(RandomPuzzleData::Load(RANDOM_FILENAME))
{
    Data_.Initialize();
    Puzzle_ = Data_.GetPuzzleFromState();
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
    Puzzle_->MistakeLimit = false;
    Data_.RegisterGameStart(*Puzzle_);
    Data_.Save(false);
}

void RandomPuzzleManager::SaveState()
{
    if (!Puzzle_)
        return;
    Data_.SavePuzzleState(*Puzzle_);
    Data_.Save(false);
}

void RandomPuzzleManager::OnPuzzleSolved()
{
    if (!Puzzle_)
        return;
    Puzzle_->ProgressState = PuzzleProgressState::Solved;
    Data_.RegisterGameSuccess(*Puzzle_);
    Data_.Save(false);
}

void RandomPuzzleManager::OnPuzzleFailed(bool isRestart)
{
    if (!Puzzle_)
        return;
    MarkFailed();
    Data_.RegisterGameFailure(*Puzzle_);
    if (isRestart) {
        Puzzle_->Reset();
        Data_.RegisterGameStart(*Puzzle_);
    }
    Data_.Save(false);
}

} // namespace Brevanto::Sudoku
