// The random mode: its game in progress and its statistics.

#include "engine/data/strings.h"
#include "model/modes/random_puzzle_manager.h"
#include "model_fixture.h"

namespace Brevanto::Sudoku {
namespace {

using enum GameDifficulty;

// The manager sits in an optional so that a test can destroy and rebuild it as a new launch would,
// while the device with its save files and the settings stay. The helpers play, win and relaunch
// through it.
class RandomModeTest : public ModelTest {
protected:
    // Starts a new game, fills four cells and saves. The returned game belongs to the current
    // manager, so do not use it after a relaunch.
    SudokuPuzzle& Play(GameDifficulty difficulty)
    {
        Mode->Start(difficulty, false);
        FillCells(*Mode->SudokuPuzzle(), 4);
        Mode->SaveState();
        return *Mode->SudokuPuzzle();
    }

    // The errors are set after the save and before the game is reported as solved, which is when
    // the statistics read them.
    void Win(GameDifficulty difficulty, int errors = 0)
    {
        Play(difficulty).Errors = errors;
        Mode->OnPuzzleSolved();
    }

    // Replaces the manager, so game and statistics must come back from the save file.
    void Relaunch() { Mode.emplace(Settings); }
    const Statistics& Of(GameDifficulty difficulty) const { return Mode->Statistics().At(difficulty); }

    std::optional<RandomPuzzleManager> Mode{std::in_place, Settings};
};

TEST_F(RandomModeTest, GameInProgressSurvivesALaunch)
{
    Settings.ErrorLimitCount = 5;
    const CellBytes board = Play(Hard).GetPuzzleArray();
    // The limit changes after the game began. The continued game must keep the 5 it started with.
    Settings.ErrorLimitCount = 1;
    Relaunch();
    Mode->Start(Hard, true);
    EXPECT_EQ(Mode->SudokuPuzzle()->GetPuzzleArray(), board);
    EXPECT_EQ(Mode->SudokuPuzzle()->MaxErrors, 5);
    EXPECT_EQ(Mode->Timestamp(), Device.Clock.UtcNow().ToFileTime());
    // Continuing a game must not open a second report for it.
    EXPECT_EQ(Of(Hard).ReportList.size(), 1);

    const Json file = Stored("random");
    EXPECT_EQ(Join(KeysOf(file), " "), "_Version _ActiveGameState _Statistics _CurrentTimeStamp _SaveTimeStamp");
    // Keys and values are parallel lists, and the fourth place belongs to Hard. Its report is
    // still open, which is saved as an end of -1.
    EXPECT_EQ(file["_Statistics"]["keys"].Dump(), "[7,2,3,4,5,6]");
    EXPECT_EQ(file["_Statistics"]["values"][3]["ReportList"][0]["End"], -1);
}

TEST_F(RandomModeTest, NothingIsLeftToContinueAfterAnEndOrALoadThatNeverFinished)
{
    Win(Easy);
    Relaunch();
    EXPECT_FALSE(Mode->SudokuPuzzle());

    // This game is started but never saved, so the relaunch finds nothing to continue.
    Mode->Start(Easy, false);
    Relaunch();
    Mode->Start(Easy, true);
    EXPECT_FALSE(Mode->SudokuPuzzle());
    // Both calls must do nothing without a game. The streak stays at the 1 earned by the first
    // win.
    Mode->SaveState();
    Mode->OnPuzzleSolved();
    EXPECT_EQ(Of(Easy).Streak, 1);
}

TEST_F(RandomModeTest, StreaksEndWithALossOrAGameGivenUp)
{
    Win(Medium);
    // A win with an error still extends the streak to 3 but is left out of the wins without
    // errors, which stay at 2.
    Win(Medium, 1);
    Win(Medium);
    Play(Medium);
    Mode->OnPuzzleFailed(false);
    EXPECT_EQ(std::tuple(Of(Medium).Streak, Of(Medium).HighestStreak, Of(Medium).GamesWonNoErrors),
              std::tuple(0, 3, 2));

    Win(Easy);
    // This game is abandoned for one of another difficulty. That ends the Easy streak, although
    // the report itself still reads as playing.
    Play(Easy);
    Win(Hard);
    EXPECT_EQ(Of(Easy).Streak, 0);
    EXPECT_TRUE(Of(Easy).ReportList.back().IsPlaying());
    EXPECT_TRUE(Of(Hard).ReportList.back().IsSolved());
}

TEST_F(RandomModeTest, RestartIsALossAndANewStart)
{
    SudokuPuzzle& game = Play(Easy);
    game.ElapsedSeconds = 40;
    // With true the loss is recorded and the same puzzle starts over, so after the relaunch there
    // are two reports, one puzzle ID and an empty history.
    Mode->OnPuzzleFailed(true);
    Relaunch();
    ASSERT_EQ(Of(Easy).ReportList.size(), 2);
    EXPECT_EQ(Of(Easy).ReportList[0].ProgressState, PuzzleProgressState::Failed);
    EXPECT_EQ(Of(Easy).ReportList[0].ElapsedTime, 40);
    EXPECT_EQ(Mode->SudokuPuzzle()->ID, Of(Easy).ReportList[0].ID);
    EXPECT_EQ(Mode->SudokuPuzzle()->UndoStack.Count(), 0);
}

TEST_F(RandomModeTest, SecondChanceForgivesOneMistakeIfThereIsOne)
{
    SudokuPuzzle& game = Play(Easy);
    game.Errors = 2;
    // Each round fails the game and revives it. The errors go from 2 to 1 to 0 and then stay at 0
    // instead of turning negative.
    for (const int left : {1, 0, 0}) {
        Mode->OnPuzzleFailed(false);
        Mode->OnDefeatReset();
        EXPECT_EQ(game.Errors, left);
        EXPECT_EQ(game.ProgressState, PuzzleProgressState::Playing);
    }
}

TEST_F(RandomModeTest, GameCanBeContinuedRightAfterItsSecondChance)
{
    const CellBytes board = Play(Easy).GetPuzzleArray();
    Mode->OnPuzzleFailed(false);
    // No save follows, so the second chance itself must leave the game in a state that can be
    // continued.
    Mode->OnDefeatReset();
    Mode->Start(Easy, true);
    ASSERT_TRUE(Mode->SudokuPuzzle());
    EXPECT_EQ(Mode->SudokuPuzzle()->GetPuzzleArray(), board);
}

TEST_F(RandomModeTest, TutorialHasNoMistakeLimit)
{
    // An ordinary game under the same settings has the limit, so its absence below comes from the
    // tutorial.
    EXPECT_TRUE(Play(Easy).MistakeLimitActive());
    Mode->StartOnBoarding();
    EXPECT_FALSE(Mode->SudokuPuzzle()->MistakeLimitActive());
}

TEST_F(RandomModeTest, DamagedGameCostsOnlyItselfAndAnotherVersionEverything)
{
    Win(Easy);
    Play(Easy);
    Json file = Stored("random");
    // Only the board inside the active game is spoiled. The statistics in the same file must still
    // load, with the streak of 1.
    Store("random", file.Set("_ActiveGameState", Json(file["_ActiveGameState"]).Set("Puzzle", Json::List{-5})));
    Relaunch();
    EXPECT_FALSE(Mode->SudokuPuzzle());
    EXPECT_EQ(Of(Easy).Streak, 1);

    // An unexpected version discards the statistics too, not just the game.
    Store("random", file.Set("_Version", 2));
    Relaunch();
    EXPECT_THAT(Of(Easy).ReportList, testing::IsEmpty());
}

TEST(PuzzleManager, ReadsFixedSizeRecords)
{
    const std::vector<uint8_t> block(170);
    EXPECT_EQ(PuzzleManager::GetNumPuzzles(block, false, true), 1);
    EXPECT_EQ(PuzzleManager::LoadPuzzle(1, block, true, true).data(), &block[82]);
    // Without the flags a record takes 81 bytes. Record 2 starts at 162 and gets the 8 bytes left
    // of 170, while record 3 would start at 243, past the end, and is empty.
    EXPECT_EQ(PuzzleManager::LoadPuzzle(2, block, false, false).size(), 8);
    EXPECT_TRUE(PuzzleManager::LoadPuzzle(3, block, false, false).empty());
}

} // namespace
} // namespace Brevanto::Sudoku
