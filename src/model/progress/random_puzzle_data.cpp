/*
 * Keeps the random mode's active game and a list of reports for each difficulty. A start opens a
 * report at the end of its difficulty's list, and the win or loss that follows closes that last
 * report and clears the active game. Save ticks refresh only the active game. `Initialize` has to
 * run after the load, to supply the missing difficulties and drop an unusable game.
 */
#include "model/progress/random_puzzle_data.h"

#include "model/puzzle/sudoku_puzzle.h"
#include "platform/clock.h"

namespace Brevanto::Sudoku {

using Platform::Clock;

void RandomPuzzleData::Initialize()
{
    if (Version_ != CurrentVersion) {
        Statistics_.Clear();
        ActiveGameState_.reset();
    }
    // Runs after the clearing and on every load, so a difficulty missing from an older record gets
    // its entry too.
    for (const GameDifficulty difficulty : PlayableDifficulties)
        InitStats(difficulty);
    Version_ = CurrentVersion;

    const auto active = GetPuzzleFromState();
    // A saved game that cannot be restored, or that never got a progress state, is dropped, so
    // that continuing does not offer it.
    if (!active || active->ProgressState == PuzzleProgressState::None)
        ActiveGameState_.reset();
}

void RandomPuzzleData::InitStats(GameDifficulty difficulty)
{
    // Existing statistics are left alone, which makes repeated calls harmless.
    if (!Statistics_.ContainsKey(difficulty))
        Statistics_.Add(difficulty, {});
}

void RandomPuzzleData::RegisterGameStart(const SudokuPuzzle& puzzle)
{
    const auto givenUp = GetPuzzleFromState();
    // Starting over a game still in play counts as giving it up and ends the streak of that game's
    // difficulty, which may differ from the new one's. The state is checked because a save tick
    // can put a finished game back here.
    if (givenUp && givenUp->ProgressState == PuzzleProgressState::Playing)
        StatisticsOf(givenUp->Difficulty).Streak = 0;

    CurrentTimeStamp_ = Clock::Current().Now();
    ActiveGameState_.emplace(puzzle);
    StatisticsOf(puzzle.Difficulty).ReportList.push_back(GameReport::Running(puzzle, CurrentTimeStamp_));
}

void RandomPuzzleData::RegisterGameFailure(const SudokuPuzzle& puzzle)
{
    GameReport& report = LastReport(puzzle);
    CurrentTimeStamp_ = Clock::Current().Now();
    // `LastReport` has already made sure of the difficulty's entry, so this second lookup adds
    // nothing to the dictionary and `report` stays valid.
    StatisticsOf(puzzle.Difficulty).RecordLoss(report, puzzle, CurrentTimeStamp_);
    ActiveGameState_.reset();
}

void RandomPuzzleData::RegisterGameSuccess(const SudokuPuzzle& puzzle)
{
    GameReport& report = LastReport(puzzle);
    CurrentTimeStamp_ = Clock::Current().Now();
    StatisticsOf(puzzle.Difficulty).RecordWin(report, puzzle, CurrentTimeStamp_);
    ActiveGameState_.reset();
}

void RandomPuzzleData::SavePuzzleState(const SudokuPuzzle& puzzle)
{
    SaveTimeStamp_ = Clock::Current().UtcNow().ToFileTime();
    ActiveGameState_.emplace(puzzle);
}

std::shared_ptr<SudokuPuzzle> RandomPuzzleData::GetPuzzleFromState() const
{
    return ActiveGameState_ ? ActiveGameState_->Restore() : nullptr;
}

void RandomPuzzleData::Describe(Fields& fields)
{
    fields("_Version", Version_)("_ActiveGameState", ActiveGameState_)("_Statistics", Statistics_);
    fields("_CurrentTimeStamp", CurrentTimeStamp_)("_SaveTimeStamp", SaveTimeStamp_);
}

Statistics& RandomPuzzleData::StatisticsOf(GameDifficulty difficulty)
{
    // Adds an empty entry for a difficulty outside `PlayableDifficulties`, so that the lookup
    // below finds one.
    InitStats(difficulty);
    return Statistics_.At(difficulty);
}

GameReport& RandomPuzzleData::LastReport(const SudokuPuzzle& puzzle)
{
    std::vector<GameReport>& reports = StatisticsOf(puzzle.Difficulty).ReportList;
    // A win or loss without a registered start still needs a report to close, so one is opened
    // here.
    if (reports.empty())
        reports.push_back(GameReport::Running(puzzle, CurrentTimeStamp_));
    return reports.back();
}

} // namespace Brevanto::Sudoku
