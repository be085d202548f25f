// Moves on the board, and the ways in which a game ends.

#include "play/board_game.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

using Moves = BoardGame;

TEST_F(Moves, AWrongDigitCountsAndCanBeTakenBackAndARightOneIsLocked)
{
    Start({}, "Hard");
    const auto [cell, peer] = EmptyPeers();
    // Two peers cannot hold the same digit, so the right digit for one is certain to be wrong for
    // the other.
    const int wrong = Solution[peer];
    Me.Enter(cell, wrong);
    EXPECT_EQ(State(cell), "Wrong_Selected");
    EXPECT_EQ(State(peer), "Blank_Highlighted_01");

    Me.Press("Erase");
    EXPECT_EQ(Digit(cell), 0);
    Me.Press("Undo");
    EXPECT_EQ(Digit(cell), wrong);
    // Pressing the key of the digit that the selected cell already holds empties it. The mistake
    // was counted when the digit was entered: neither undoing nor removing it changes the count.
    PressKey(wrong);
    EXPECT_EQ(Digit(cell), 0);
    EXPECT_EQ(Me.TextOf("ErrorsText"), "Mistakes 1/3");
    // Erasing an empty cell changes nothing, yet takes an undo press of its own.
    Me.Press("Erase");
    Me.Press("Undo");
    EXPECT_EQ(Digit(cell), 0);
    // The first undo took back the erasing of an empty cell. This one takes back the key press
    // that emptied it, so the wrong digit returns.
    Me.Press("Undo");
    EXPECT_EQ(Digit(cell), wrong);
    EXPECT_EQ(Me.TextOf("ErrorsText"), "Mistakes 1/3");

    PressKey(Solution[cell]);
    Me.Press("Erase");
    Me.Press("Undo");
    EXPECT_EQ(State(cell), "Correct_Selected");

    // With nowhere to write, a key shows where its digit is.
    const GamePlayer::Digits board = Me.Board();
    // Finds the first filled cell whose digit is not the one just entered. No earlier cell can
    // hold the same digit, so this is its first place on the board, and that is the cell the key
    // should select.
    const auto given = std::ranges::find_if(board, [&](int digit) { return digit != 0 && digit != Solution[cell]; });
    PressKey(*given);
    EXPECT_EQ(State(static_cast<int>(given - board.begin())), "Normal_Selected");
    EXPECT_EQ(Me.Board(), board);
}

TEST_F(Moves, ADigitTidiesTheNotesOfItsPeersAndUndoBringsThemBack)
{
    Start({{"_ErrorVerificationToggle", false}}, "Hard");
    const auto [cell, peer] = EmptyPeers();
    const int digit = Solution[cell];
    const int other = Solution[peer];

    Me.Press("Notes");
    Me.Enter(peer, digit);
    // Enter() leaves its cell selected, so this key adds a second note to the peer. Likewise the
    // key pressed after note mode ends writes into the first cell.
    PressKey(other);
    Me.Enter(cell, other);
    Me.Press("Notes");
    PressKey(digit);
    EXPECT_EQ(State(cell), "Fallback_Selected");
    EXPECT_THAT(Notes(cell), IsEmpty());
    EXPECT_THAT(Notes(peer), ElementsAre(other));

    // The digit, the notes it replaced in its own cell and the note it cleared from the peer all
    // return with one undo.
    Me.Press("Undo");
    EXPECT_EQ(Digit(cell), 0);
    EXPECT_THAT(Notes(cell), ElementsAre(other));
    EXPECT_THAT(Notes(peer), UnorderedElementsAre(digit, other));

    // Unverified, a digit shows as wrong only beside the selected one that repeats it.
    PressKey(digit);
    Me.Enter(peer, digit);
    // The first cell holds its right digit and is marked all the same, because without
    // verification the repetition is all that is judged.
    EXPECT_EQ(State(cell), "Wrong_Highlighted_01");
    Me.Press("Undo");
    EXPECT_EQ(State(cell), "Fallback_Highlighted_01");
}

TEST_F(Moves, QuickMarkEntersTheLastDigitAtATapUntilItIsComplete)
{
    Start({{"_AutocompleteToggle", false}}, "Hard");
    const int digit = Solution[Empty.front()];
    Me.Press("QuickMarkButton");
    PressKey(digit);
    for (const int cell : Empty) {
        if (Solution[cell] == digit)
            Me.TapCell(cell);
    }
    EXPECT_EQ(std::ranges::count(Me.Board(), digit), 9);
    // With all nine on the board the key is switched off, and quick mark has no digit left to
    // enter. The next tap on a cell therefore just selects it.
    EXPECT_FALSE(Me.Find("Key" + std::to_string(digit))->Tappable);

    const int next = Me.EmptyCells().front();
    Me.TapCell(next);
    EXPECT_EQ(State(next), "Blank_Selected");
}

TEST_F(Moves, AHintFillsACellEvenInNoteModeAndEndsThatMode)
{
    Start({}, "Hard");
    Me.Press("Notes");
    EXPECT_EQ(Me.TextOf("HintCount"), "3");
    Me.Press("Hints");
    Me.WaitUntil("the hint", [&] { return Me.EmptyCells().size() == Empty.size() - 1; });
    EXPECT_EQ(Me.TextOf("HintCount"), "2");
    EXPECT_EQ(Me.Hints(), 2);
    EXPECT_EQ(Me.TextOf("ErrorsText"), "Mistakes 0/3");

    const int cell = Me.EmptyCells().front();
    // This shows that note mode has ended: in that mode the key would leave a note and the cell
    // would stay blank.
    Me.Enter(cell, Solution[cell]);
    EXPECT_THAT(State(cell), StartsWith("Correct"));
}

using Ending = BoardGame;

TEST_F(Ending, AutoCompleteIsOfferedAtNineCellsAndPutsRightWhatIsWrong)
{
    Start();
    Me.Solve(10);
    EXPECT_FALSE(Me.Find("AutoCompleteButton"));
    Me.Solve(9);
    EXPECT_EQ(Me.Screens().front(), Screen::Toast);
    // A wrong digit is put in after the offer has appeared, so the completion has to replace it
    // and not merely fill the empty cells.
    Me.MakeMistakes(1);

    Me.Press("AutoCompleteButton");
    Me.WaitUntil("a solved board", [&] { return Me.Board() == Solution; });
    Me.WaitForScreen(Screen::Finish);
}

TEST_F(Ending, NothingActsBetweenTheWinningMoveAndTheFinish)
{
    // With verification on, right digits are locked against Undo and Erase anyway. Switching it
    // off leaves the victory itself as the thing that must stop these buttons.
    Start({{"_ErrorVerificationToggle", false}});
    Me.Solve();
    for (const char* button : {"Undo", "Erase", "Hints", "AutoCompleteButton", "HomeButton"})
        Me.Press(button);
    EXPECT_EQ(Me.Board(), Solution);

    Me.WaitForScreen(Screen::Finish);
    Me.Wait(5);
    // After five seconds the finish is still the one screen, so the press on the home button was
    // dropped and not kept for later.
    EXPECT_THAT(Me.Screens(), ElementsAre(Screen::Finish));
    EXPECT_EQ(Me.Counter("_TotalWinsRandom"), 1);
    EXPECT_EQ(Me.Hints(), 4);
}

TEST_F(Ending, AGameQuitDuringItsVictoryIsWonWhenItIsContinued)
{
    Start({{"_AutocompleteToggle", false}});
    Me.Solve();
    // The quit falls between the last move and the finish screen. The win must then be neither
    // lost nor counted twice.
    QuitAndContinue();
    Me.WaitForScreen(Screen::Finish);
    EXPECT_EQ(Me.Counter("_TotalWinsRandom"), 1);
}

TEST_F(Ending, ARestartTakesBackTheOfferAndGivesBackTheKeys)
{
    Start();
    Me.MakeMistakes(2);
    Me.Solve(5);
    // The third mistake reaches the limit and opens the defeat dialog that has the restart. By now
    // five or fewer cells were left open, so the offer to complete the board had been due as well.
    Me.MakeMistakes(1);
    Me.Choose("RESTART");
    Me.Wait(1.5);

    EXPECT_EQ(Me.EmptyCells(), Empty);
    EXPECT_FALSE(Me.Find("AutoCompleteButton"));
    EXPECT_EQ(Me.TextOf("ErrorsText"), "Mistakes 0/3");
    for (const int cell : Empty)
        EXPECT_TRUE(Me.Find("Key" + std::to_string(Solution[cell]))->Tappable) << cell;
}

TEST_F(Ending, ARestartGivesBackTheKeyOfADigitThatNoGivenHolds)
{
    Start({}, "Hard");
    // The stored game is edited after the relaunch and before it is continued, so the changed
    // puzzle is the one that gets loaded.
    Me.Restart();
    Json record = Me.Record("random");
    Json game = record["_ActiveGameState"];
    Json::List cells = game["Puzzle"].AsList();
    for (size_t cell = 0; cell < cells.size(); ++cell) {
        // Every given 1 becomes an empty cell. The solution stays as it was, so the nine places of
        // the digit are still known, and filling them all switches its key off.
        if (Solution[cell] == 1)
            cells[cell] = 0;
    }
    Me.PutRecord("random", record.Set("_ActiveGameState", game.Set("Puzzle", cells)));
    Me.Press("ContinueGameButton");
    for (int cell = 0; cell < std::ssize(Solution); ++cell) {
        if (Solution[cell] == 1)
            Me.Enter(cell, 1);
    }
    ASSERT_FALSE(Me.Find("Key1")->Tappable);

    Me.MakeMistakes(3);
    Me.Choose("RESTART");
    Me.Wait(1.5);
    EXPECT_THAT(Me.Board(), testing::Not(testing::Contains(1)));
    EXPECT_TRUE(Me.Find("Key1")->Tappable);
}

TEST_F(Ending, AFullBoardThatIsWrongIsADefeat)
{
    Start({{"_ErrorLimitToggle", false}, {"_AutocompleteToggle", false}});
    EXPECT_FALSE(Me.Find("ErrorsText"));
    // Two cells swap their digits.
    const int first = Empty.front();
    // The two digits must differ. Swapping equal ones would leave the right solution on the board
    // and win the game.
    const int last = *std::ranges::find_if(Empty, [&](int cell) { return Solution[cell] != Solution[first]; });
    for (const int cell : Empty)
        Me.Enter(cell, Solution[cell == first ? last : cell == last ? first : cell]);
    Me.WaitForScreen(Screen::Message);
    EXPECT_EQ(Me.Counter("_TotalLosesRandom"), 1);
}

TEST_F(Ending, AMistakeAtTheLimitThatFillsTheBoardLosesByTheLimitOnce)
{
    Start({{"_AutocompleteToggle", false}});
    Me.Solve(9);
    // Two cells are left open that want different digits: each takes the other's.
    const std::vector<int> open = Me.EmptyCells();
    const int first = open.front();
    const int second = *std::ranges::find_if(open, [&](int cell) { return Solution[cell] != Solution[first]; });
    for (const int cell : open) {
        if (cell != first && cell != second)
            Me.Enter(cell, Solution[cell]);
    }
    Me.Enter(first, Solution[second]);
    // Erasing reopens the cell but keeps mistake 1. The second cell then makes mistake 2, and
    // entering the first again makes mistake 3 and fills the board in the same move. Both ways of
    // losing apply at once, and one dialog and one counted loss must come of it.
    Me.Press("Erase");
    Me.Enter(second, Solution[first]);
    Me.Enter(first, Solution[second]);

    Me.WaitForScreen(Screen::Message);
    Me.Wait(1);
    EXPECT_THAT(Me.Screens(), ElementsAre(Screen::Message, Screen::Game));
    EXPECT_THAT(Me.TextOf("_MessageText"), testing::HasSubstr("number 3"));
    EXPECT_EQ(Me.Counter("_TotalLosesRandom"), 1);
}

TEST_F(Ending, TheLimitIsTheOneThatTheGameShows)
{
    Start();
    Me.Restart();
    // The stored limit drops to 1 while the game in progress was begun with 3. Two mistakes would
    // exceed the new limit, but the continued game keeps to its own.
    Me.PutRecord("settings_data", Json::Object({{"_ErrorLimitCount", 1}}));
    Me.Press("ContinueGameButton");
    Me.MakeMistakes(2);
    EXPECT_EQ(Me.TextOf("ErrorsText"), "Mistakes 2/3");
    EXPECT_THAT(Me.Screens(), ElementsAre(Screen::Game));
}

} // namespace
