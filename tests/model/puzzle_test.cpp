// A puzzle in play, its history and its saved form.

#include "engine/data/content.h"
#include "engine/data/strings.h"
#include "model/bank/puzzle_provider.h"
#include "model/progress/saved_game.h"
#include "model/puzzle/circular_queue.h"
#include "model/puzzle/puzzle_score_result.h"
#include "model/puzzle/puzzle_state.h"
#include "model_fixture.h"

namespace Brevanto::Sudoku {
namespace {

using testing::ElementsAre;

// Each test gets a fresh daily game on the sample puzzle. PlayTwoMoves brings it to a known state
// with a wrong digit, two marks, two history entries, an error and a time, which the tests of
// restart, saving and restoring then look for.
class PuzzleTest : public ModelTest {
protected:
    /// A wrong digit in the first cell, and marks 2 and 5 in the second.
    void PlayTwoMoves()
    {
        // The cell is registered before its value changes, so the history holds the old value, 0.
        // The returned reference lets the cleared notes be filled in by hand.
        PuzzleCellState& entry = Game.RegisterState(Game.Puzzle(0, 0));
        entry.NoteCleared = 3;
        entry.NotesCleared = {{4, 0}};
        Game.Puzzle(0, 0).SetValue(3);
        Game.RegisterState(Game.Puzzle(1, 0));
        // The list counts from zero, so marks 2 and 5 are entries 1 and 4.
        Game.Puzzle(1, 0).NoteList[1] = Game.Puzzle(1, 0).NoteList[4] = true;
        Game.Errors = 1;
        Game.ElapsedSeconds = 75;
    }

    // The date is what makes the game a daily one.
    SudokuPuzzle Game{SamplePuzzle(), Ticks::FromDate(2025, 6, 15)};
};

TEST_F(PuzzleTest, CellsAreAddressedByColumnThenRowAndGivensAreFixed)
{
    EXPECT_TRUE(Game.IsDaily());
    EXPECT_EQ(Game.Start, Device.Clock.Now());
    // The sample's formula gives (6 + 0 + 0) % 9 + 1 = 7 here. Swapped coordinates would reach the
    // given at column 0, row 6, whose digit is 3.
    EXPECT_EQ(Game.Puzzle(6, 0).Solution, 7);
    EXPECT_TRUE(Game.Puzzle(6, 0).IsEmpty());

    // This cell has index 54, past the 50 open ones, so it is a given. Its digit is (0 + 18 + 2) %
    // 9 + 1 = 3, and both setters must leave it alone.
    SudokuCell& given = Game.Puzzle(0, 6);
    given.SetValue(4);
    given.SetSolution(4);
    EXPECT_EQ(given.Coordinates, CellCoordinates(0, 6));
    EXPECT_EQ(given.Value, 3);
    EXPECT_TRUE(given.IsStatic && given.IsCorrect());
    EXPECT_EQ(SudokuPuzzle::GetSquareTop({5, 7}), CellCoordinates(3, 6));
}

TEST_F(PuzzleTest, RestartEmptiesTheBoardAndKeepsTheGamesTerms)
{
    const CellBytes fresh = Game.GetPuzzleArray();
    PlayTwoMoves();
    Game.IsReplay = true;
    Game.MaxErrors = 5;
    Game.Mission = PuzzleMission::Timed;
    Game.Reset();

    EXPECT_EQ(Game.GetPuzzleArray(), fresh);
    EXPECT_THAT(Game.Puzzle(1, 0).NoteList, testing::Each(false));
    // The history goes with the board; otherwise an undo could bring back a move from before the
    // restart.
    EXPECT_FALSE(Game.Undo());
    EXPECT_EQ(std::tuple(Game.Errors, Game.ElapsedSeconds, Game.Mission, Game.ProgressState),
              std::tuple(0, 0, PuzzleMission::None, PuzzleProgressState::Playing));
    // The replay flag, the error limit and the date belong to the game and not to the attempt, so
    // they outlast the restart.
    EXPECT_EQ(std::tuple(Game.IsReplay, Game.MaxErrors, Game.DailyTimestamp.Day()), std::tuple(true, 5, 15));
}

TEST_F(PuzzleTest, CheckSolutionPassesOverEmptyCellsAndTheIgnoredOne)
{
    Grid<int> solution{};
    std::ranges::copy(Game.GetSolutionArray(), solution.begin());
    // The solution at column 2, row 1 is 6, so this 1 is wrong. The check passes only when that
    // very cell is ignored; with the coordinates swapped, an empty cell is ignored and the mistake
    // is found.
    Game.Puzzle(2, 1).SetValue(1);
    EXPECT_TRUE(Game.CheckSolution(solution, 2, 1));
    EXPECT_FALSE(Game.CheckSolution(solution, 1, 2));
    EXPECT_THAT(SudokuPuzzle::PrintSolution(solution), testing::StartsWith("1 2 3 4 5 6 7 8 9 \n4 5 6 "));
}

TEST_F(PuzzleTest, MissionTimeIsTheMedianUnlessThatIsAnOutlier)
{
    // The bank file supplies the average for Medium only, and the overlay has to stay in scope
    // while the mission times are read.
    Device.Temp.Put(std::filesystem::path("content") / PuzzleProvider::BankFile, "average Medium 250000\n");
    const ContentOverlay overlay(Device.Temp.Path / "content");
    // Against an average of 250000, medians of 500000 and 550000 are kept, while 600000 is far
    // enough off to be replaced by the average.
    for (const auto& [median, expected] : {std::pair{600000, 250000}, {500000, 500000}, {550000, 550000}}) {
        Game.MedianTimeMS = static_cast<float>(median);
        EXPECT_EQ(Game.GetMissionTime(), expected);
    }
    // Hard has no average in the bank file, so the time is 0 even though the median is still set.
    Game.Difficulty = GameDifficulty::Hard;
    EXPECT_EQ(Game.GetMissionTime(), 0);
}

TEST_F(PuzzleTest, ScoreAddsPenaltiesAndRemembersTheMission)
{
    Game.Errors = 2;
    Game.HintsUsed = 3;
    Game.ElapsedSeconds = 100;
    Game.Mission = PuzzleMission::NoErrors;
    // The 100 seconds and the penalties for two errors and three hints make 300. The mission is
    // copied on construction, so clearing it on the puzzle afterwards does not change the result.
    const PuzzleScoreResult result(std::make_shared<SudokuPuzzle>(Game));
    result.SudokuPuzzle->Mission = PuzzleMission::None;
    EXPECT_EQ(result.Score, 300);
    EXPECT_EQ(result.Mission, PuzzleMission::NoErrors);
}

TEST_F(PuzzleTest, SavedFormKeepsItsLayout)
{
    PlayTwoMoves();
    const Json json = Json::Parse(ToJson(SavedGame(Game)));
    // Names and order are both compared, so renaming, adding or moving a field shows up here.
    EXPECT_EQ(Join(KeysOf(json), " "),
              "ID Start Mission Difficulty Elapsed AverageTimeMS MedianTimeMS HintsUsed Errors MaxErrors MistakeLimit "
              "MistakeLimitPending IsChallenge IsReplay IsLevelEnd DailyTimestamp Level Source ProgressState "
              "RewardType Puzzle PuzzleSolution NoteStateList UndoList");
    // The player's digit is stored as it is, while a given has 200 added: the 3 in cell 54 becomes
    // 203. The solution list holds plain digits.
    EXPECT_EQ(json["Puzzle"][0], 3);
    EXPECT_EQ(json["Puzzle"][54], 203);
    EXPECT_EQ(json["PuzzleSolution"][54], 3);
    // A cell without marks is saved as an empty list, and one with marks as nine zeros and ones.
    EXPECT_EQ(json["NoteStateList"][0].Dump(), R"({"NoteList":[]})");
    EXPECT_EQ(json["NoteStateList"][1].Dump(), R"({"NoteList":[0,1,0,0,1,0,0,0,0]})");
    // The oldest entry comes first, and its value is the one the cell had before the move.
    EXPECT_EQ(
        json["UndoList"][0].Dump(),
        R"({"CellValue":0,"NoteCleared":3,"Position":{"x":0,"y":0},"NoteList":[0,0,0,0,0,0,0,0,0],"NotesCleared":[{"x":4,"y":0}]})");
}

TEST_F(PuzzleTest, RestoredGameGoesOnWhereItStood)
{
    PlayTwoMoves();
    // The flag is raised so that the restored game can be seen to come back with it lowered,
    // although the saved states are equal.
    Game.MaxErrorsPending = true;
    const auto restored = FromJson<SavedGame>(ToJson(SavedGame(Game))).Restore();
    ASSERT_TRUE(restored);
    EXPECT_EQ(ToJson(PuzzleState(*restored)), ToJson(PuzzleState(Game)));
    // The player's wrong 3 must come back beside the solution 1 and not be corrected by it.
    EXPECT_EQ(std::pair(restored->Puzzle(0, 0).Value, restored->Puzzle(0, 0).Solution),
              (std::pair<int16_t, int16_t>(3, 1)));
    EXPECT_FALSE(restored->MaxErrorsPending);
    // Undo walks from the newest entry, so the marks in the second cell come off before the digit
    // in the first. These two lines cannot change places.
    EXPECT_EQ(restored->Undo()->Position, CellCoordinates(1, 0));
    EXPECT_THAT(restored->Undo()->NotesCleared, ElementsAre(CellCoordinates(4, 0)));
}

TEST_F(PuzzleTest, DamagedStateIsNoGame)
{
    PlayTwoMoves();
    const std::string sound = ToJson(SavedGame(Game));
    // The text to be damaged must occur in the sound state. Otherwise the replacement would do
    // nothing and a case could be judged on an undamaged game.
    const auto restore = [&](std::string_view from, std::string_view to) {
        EXPECT_THAT(sound, testing::HasSubstr(std::string(from)));
        return FromJson<SavedGame>(ReplaceAll(sound, from, to)).Restore();
    };
    // Each pair breaks one thing: a list that is one entry short, a digit, enumeration or position
    // out of range, a given without a digit, a time that is too large, or a value of the wrong
    // type. Any one of them is enough to refuse the whole game.
    const std::pair<const char*, const char*> damage[] = {
        {R"("Puzzle":[3,)", R"("Puzzle":[)"},
        {R"("Puzzle":[3,)", R"("Puzzle":[10,)"},
        {R"("Puzzle":[3,)", R"("Puzzle":[200,)"},
        {R"("Puzzle":[3,)", R"("Puzzle":[999,)"},
        {R"("PuzzleSolution":[1,)", R"("PuzzleSolution":[0,)"},
        {R"("NoteStateList":[{"NoteList":[]},)", R"("NoteStateList":[)"},
        {R"("Difficulty":3)", R"("Difficulty":8)"},
        {R"("Source":1)", R"("Source":-1)"},
        {R"("Elapsed":75)", R"("Elapsed":2147483647)"},
        {R"("Errors":1)", R"("Errors":"one")"},
        {R"("Position":{"x":1)", R"("Position":{"x":9)"},
        {R"({"x":4,"y":0})", R"({"x":4,"y":-1})"},
        {R"("NoteCleared":3)", R"("NoteCleared":0)"},
        {R"("CellValue":0)", R"("CellValue":12)"},
    };
    for (const auto& [from, to] : damage)
        EXPECT_FALSE(restore(from, to)) << to;

    // A null is not damage. A null list of marks still restores, and a null history entry is
    // dropped, leaving the two real ones.
    EXPECT_TRUE(restore(R"("NoteList":[])", R"("NoteList":null)"));
    EXPECT_EQ(restore(R"("UndoList":[)", R"("UndoList":[null,)")->UndoStack.Count(), 2);
}

TEST(CircularQueue, WalksBackAsFarAsItRemembers)
{
    CircularQueue<int> queue(3);
    EXPECT_FALSE(queue.CanUndo());
    // The queue holds three values, so adding the 4 pushes out the 1.
    for (int value = 1; value <= 4; ++value)
        queue.Add(value);

    // The value is recorded in the loop's last clause, after the step has been taken. From 4 the
    // walk back therefore notes 3 and 2, and the walk forward 3 and 4.
    std::vector<int> seen;
    for (; queue.CanUndo(); seen.push_back(queue.Current()))
        queue.Undo();
    for (; queue.CanRedo(); seen.push_back(queue.Current()))
        queue.Redo();
    EXPECT_THAT(seen, ElementsAre(3, 2, 3, 4));
}

} // namespace
} // namespace Brevanto::Sudoku
