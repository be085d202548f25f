// What the driver cannot see of the older interface: colours, and the pieces that nothing in its scene reaches.

#include "legacy/board/sudoku_puzzle_view.h"
#include "legacy/menus/settings_menu.h"
#include "legacy/rows/saved_scan_list_item.h"
#include "legacy/rows/score_items.h"
#include "legacy/widgets/message_box.h"
#include "model/bank/puzzle_provider.h"
#include "model/settings/settings_v1.h"
#include "support/canvas_test.h"
#include "support/contrast.h"

#include <gmock/gmock.h>

namespace {

using namespace Brevanto::Sudoku;
using namespace Brevanto::Sudoku::Legacy;

// Builds pieces of the older interface from small markup layouts and checks their colours, labels
// and callbacks. The board tests share one Puzzle between the view and the test: ShowBoard draws
// it, Put plays on it, and the colour helpers read the result back for comparison with the
// selected theme. The message box, row and URL tests need no board and set up what they use
// themselves.
class OlderComponents : public CanvasTest {
protected:
    /// A board of the tutorial's puzzle with one key, for the digit 1.
    SudokuPuzzleView& ShowBoard()
    {
        // Timer and Errors serve both as the labels and as their containers, and repeat makes one
        // object for each name in its list.
        Show(R"(<object name="PuzzleView" stretch="both">
                  <SudokuPuzzleView CellTemplate="legacy/items/cell" _TimerText="@Timer" _ErrorsCountValue="@Errors"
                      _TimeContainer="@Timer" _ErrorsContainer="@Errors" _PuzzleRoot="@Cells" _LinesRoot="@Lines"
                      _KeypadRoot="@Key"/>
                  <repeat name="Timer Errors"><object name="$name"><Label/></object></repeat>
                  <repeat name="Cells Lines"><object name="$name" stretch="both"/></repeat>
                  <use template="legacy/items/key"/>
                </object>)");
        auto& view = The<SudokuPuzzleView>("PuzzleView");
        view.Initialize();
        view.InitializePuzzle(Puzzle);
        return view;
    }

    // Cell objects are named by the index of their coordinates, so a cell of the model leads
    // straight to its object on the board.
    SceneObject& CellAt(const SudokuCell& cell) { return Named("Cell" + std::to_string(cell.Coordinates.Index())); }
    Color BackOf(const SudokuCell& cell) { return CellAt(cell).Get<Image>()->GetColor(); }
    Color InkOf(const SudokuCell& cell) { return CellAt(cell).Find("MainValue")->Get<Label>()->GetColor(); }

    // The click selects the cell and the key then acts on the selection, so ShowBoard must have
    // run. Putting the digit that a cell already holds clears it, which later tests use to undo a
    // move.
    void Put(const SudokuCell& cell, int digit)
    {
        auto& view = The<SudokuPuzzleView>("PuzzleView");
        view.OnCellClicked(*CellAt(cell).Get<SudokuCellView>());
        view.KeypadPress(digit);
    }

    // Exists before the test body runs, so a test can change the game before the board is shown.
    const std::shared_ptr<SudokuPuzzle> Puzzle =
        std::make_shared<SudokuPuzzle>(PuzzleProvider::GetOnBoardingPuzzle(), PuzzleSource::Random);
};

TEST_F(OlderComponents, TheSavedPaletteIsSelectedBeforeTheFirstDrawingOrElseTheFirst)
{
    SettingsV1::SetTheme(1);
    EXPECT_EQ(SudokuTheme::SelectedTheme().ID, 1);
    // Dropping the selection makes the next read go back to the saved setting. No palette has the
    // id 77, so the one with id 0 is used.
    SudokuTheme::SetTheme(nullptr);
    SettingsV1::SetTheme(77);
    EXPECT_EQ(SudokuTheme::SelectedTheme().ID, 0);
}

TEST_F(OlderComponents, EveryPaletteKeepsTheBoardLegible)
{
    const auto palettes = LoadAsset<ThemeDatabase>(ThemeDatabase::Path);
    // Without a fixed count, the loop below would pass on an empty database.
    EXPECT_EQ(palettes->Values.Count(), 2);
    for (const auto& [id, palette] : palettes->Values) {
        for (const bool isGiven : {false, true}) {
            for (const bool isDuplicate : {false, true}) {
                for (const CellState state : EnumValues<CellState>()) {
                    SCOPED_TRACE(
                        fmt::format("palette {}, given {}, duplicate {}, {}", id, isGiven, isDuplicate, NameOf(state)));
                    const auto& [text, background] = palette->Cell(isGiven, isDuplicate, state);
                    // 4.5 to 1 is the contrast that WCAG asks for normal text at level AA.
                    EXPECT_GE(Contrast(text, background), 4.5f);
                    // A player's empty cell shows its notes, and a wrong digit is shown in the mistake colour.
                    if (isGiven || isDuplicate)
                        continue;
                    for (const Color ink : {palette->UserMistakeCellTextColor, palette->CellNoteTextColor,
                                            palette->UserNoteHighlightedCellTextColor})
                        EXPECT_GE(Contrast(ink, background), 4.5f) << ink.ToCode();
                }
            }
        }
    }
}

TEST_F(OlderComponents, CellColoursFollowTheSelectionDuplicatesAndTheSwitches)
{
    SudokuPuzzleView& view = ShowBoard();
    const SudokuTheme& theme = SudokuTheme::SelectedTheme();
    const SudokuCell& open = *std::ranges::find(Puzzle->Puzzle, false, &SudokuCell::IsStatic);
    // A given in the same row, so that writing its digit into the open cell breaks the row rule
    // and marks both cells as duplicates.
    const SudokuCell& given = *std::ranges::find_if(Puzzle->Puzzle, [&](const SudokuCell& cell) {
        return cell.IsStatic && cell.Coordinates.y == open.Coordinates.y;
    });

    Put(open, given.Value);
    EXPECT_FALSE(view.IsPuzzleValid());
    EXPECT_EQ(BackOf(open), theme.Cell(false, true, CellState::Selected).Background);
    EXPECT_EQ(BackOf(given), theme.Cell(true, true, CellState::Highlighted).Background);

    // With both switches off the clash is still there but no longer coloured: the open cell takes
    // its plain selected ink, and the given falls back to Unselected.
    SettingsV1::ToggleHighlightDuplicates(false);
    SettingsV1::ToggleHighlightIdentical(false);
    view.OnSettingsChanged();
    EXPECT_EQ(InkOf(open), theme.Cell(false, false, CellState::Selected).Text);
    EXPECT_EQ(BackOf(given), theme.Cell(true, false, CellState::Unselected).Background);
    // The digit is certainly wrong, since a given in the row already holds it, so the automatic
    // check must give it the mistake colour.
    SettingsV1::ToggleMistakeAutoCheck(true);
    view.OnSettingsChanged();
    EXPECT_EQ(InkOf(open), theme.UserMistakeCellTextColor);

    // The same digit again empties the cell. The clash is gone, and beside an empty selected cell
    // the given is drawn as Active.
    Put(open, given.Value);
    EXPECT_TRUE(view.IsPuzzleValid());
    EXPECT_EQ(BackOf(given), theme.Cell(true, false, CellState::Active).Background);
}

TEST_F(OlderComponents, ACellShowsItsSolutionWithoutTakingItAndResetsOnlyWhatThePlayerWrote)
{
    SudokuPuzzleView& board = ShowBoard();
    const SudokuCell& open = *std::ranges::find(Puzzle->Puzzle, false, &SudokuCell::IsStatic);
    const SudokuCell& given = *std::ranges::find_if(Puzzle->Puzzle, [&](const SudokuCell& cell) {
        return cell.IsStatic && cell.Coordinates.y == open.Coordinates.y;
    });
    SudokuCellView& view = *CellAt(open).Get<SudokuCellView>();
    const Label& digit = *CellAt(open).Find("MainValue")->Get<Label>();

    view.ToggleSolution(true);
    EXPECT_EQ(digit.Text(), std::to_string(open.Solution));
    EXPECT_EQ(open.Value, 0);

    // The 2 is stored as 0, and the list of two entries is refused whole. Of the indices, -1 and 9
    // are out of range, so 3 and 8 alone are flipped: 1,0,0,0,0,0,0,0,1 becomes 1,0,0,1,0,0,0,0,0.
    view.OverrideNotes(std::vector<uint8_t>{1, 2, 0, 0, 0, 0, 0, 0, 1});
    view.OverrideNotes(std::vector<uint8_t>{0, 1});
    for (const int index : {-1, 3, 8, 9})
        view.InvertNote(index);
    EXPECT_THAT(open.NoteBytes(), testing::ElementsAre(1, 0, 0, 1, 0, 0, 0, 0, 0));

    const int16_t clash = given.Value;
    // This writes the digit without going through the keypad, so the board has to be told to look
    // for duplicates again.
    view.Refresh(clash, false);
    board.InvalidatePuzzle();
    EXPECT_TRUE(CellAt(given).Get<SudokuCellView>()->IsDuplicate());
    view.Reset();
    board.InvalidatePuzzle();
    EXPECT_TRUE(board.IsPuzzleValid());
    // Reset emptied the player's cell above, but on a given it must leave the digit alone.
    CellAt(given).Get<SudokuCellView>()->Reset();
    EXPECT_EQ(std::pair(open.Value, given.Value), std::pair(int16_t{0}, clash));
}

TEST_F(OlderComponents, AKeyIsGreyedWhileAllNineBoxesHoldItsDigit)
{
    ShowBoard();
    const SudokuTheme& theme = SudokuTheme::SelectedTheme();
    const SudokuCell* last = nullptr;
    for (const SudokuCell& cell : Puzzle->Puzzle) {
        // Givens that already show a 1 are skipped, because pressing 1 on the remaining cells
        // completes the nine.
        if (cell.IsEmpty() && cell.Solution == 1) {
            Put(cell, 1);
            last = &cell;
        }
    }
    ASSERT_TRUE(last);
    // Boxes are numbered from 1, row by row, using integer division: x = 7, y = 4 gives 4 / 3 * 3
    // + 7 / 3 + 1 = 3 + 2 + 1 = 6.
    const auto& square =
        The<Image>("Square" + std::to_string(last->Coordinates.y / 3 * 3 + last->Coordinates.x / 3 + 1));
    EXPECT_EQ(The<Label>("ValueText").GetColor(), theme.KeypadDisabledColor);
    EXPECT_EQ(square.GetColor(), theme.KeypadSquareHighlightedColor);

    // Clears the last 1 again, so eight boxes hold the digit and the key and that box's square
    // return to their normal colours.
    Put(*last, 1);
    EXPECT_EQ(The<Label>("ValueText").GetColor(), theme.KeypadTextColor);
    EXPECT_EQ(square.GetColor(), theme.KeypadSquareDefaultColor);
}

TEST_F(OlderComponents, AChallengeCountsDownOnlyWhenTheBankKnowsIt)
{
    const PuzzleData& data = PuzzleProvider::GetRandomPuzzle(1);
    // The limit is nine tenths of the median time in whole seconds: 605000 ms gives 544. Starting
    // 62 seconds short of it, the clock passes one full second in 1.5 and shows 1:01.
    const int allowed = static_cast<int>(data.MedianTimeMS / 1000 * 0.9f);
    Puzzle->IsChallenge = true;
    Puzzle->ID = data.PuzzleID;
    Puzzle->ElapsedSeconds = allowed - 62;
    SudokuPuzzleView& view = ShowBoard();
    RunSeconds(1.5f);
    EXPECT_EQ(The<Label>("Timer").Text(), "1:01");

    // With an id that the bank lacks there is no median time to count down from, so the timer
    // shows the elapsed time instead.
    Puzzle->ID = "withdrawn";
    Puzzle->ElapsedSeconds = 5;
    view.InitializePuzzle(Puzzle);
    EXPECT_EQ(The<Label>("Timer").Text(), "0:05");
}

TEST_F(OlderComponents, AQuestionThatOpensNoBoxIsNotAnsweredYes)
{
    Show(R"(<use template="legacy/popups/message_box"/>)");
    MessageBox& box = *MessageBox::Instance();
    std::vector<std::string> confirmed;
    // The three questions compete for one box, and RESTART is the one that gets it. The key is
    // captured by value because the callback runs after the loop variable is gone.
    for (const std::string key : {"", "RESTART", "NEW_GAME"})
        box.StartRoutine(MessageBox::Confirm(key, [&confirmed, key] { confirmed.push_back(key); }));
    RunSeconds(0.5f);
    EXPECT_TRUE(box.Active());
    EXPECT_THAT(confirmed, testing::IsEmpty());

    Tap(Named("ButtonYes"));
    RunSeconds(0.5f);
    EXPECT_THAT(confirmed, testing::ElementsAre("RESTART"));
    EXPECT_FALSE(Named("Root").IsActiveSelf());
}

TEST_F(OlderComponents, AQuestionAskedInTheFrameOfAnAnswerHasAnAnswerOfItsOwn)
{
    Show(R"(<use template="legacy/popups/message_box"/>)");
    MessageBox& box = *MessageBox::Instance();
    std::vector<std::string> confirmed;
    box.StartRoutine(MessageBox::Confirm("RESTART", [&] { confirmed.push_back("declined"); }));
    // No frame passes between the cancel and the next question, so the first routine has yet to
    // see its answer. If both read one shared answer, the Yes below would also confirm the
    // declined question.
    box.CancelClick();
    box.StartRoutine(MessageBox::Confirm("NEW_GAME", [&] { confirmed.push_back("accepted"); }));
    RunSeconds(0.5f);
    Tap(Named("ButtonYes"));
    RunSeconds(0.5f);
    EXPECT_THAT(confirmed, testing::ElementsAre("accepted"));
}

TEST_F(OlderComponents, TheScoreRowsBindTheirLabels)
{
    Show(R"(<object name="Row">
              <ScoreItem DifficultyText="@A" ScoreText="@B" TimeText="@C" GamesText="@D"/>
              <CampaignScoreItem DifficultyText="@A" ScoreText="@B" TimeText="@C" LevelText="@D"/>
              <repeat name="A B C D"><object name="$name"><Label/></object></repeat>
            </object>)");
    // Comparing addresses proves that the field refers to the very label on D, not to another one
    // with the same text.
    EXPECT_EQ(The<ScoreItem>("Row").GamesText.Get(), &The<Label>("D"));
    EXPECT_EQ(The<CampaignScoreItem>("Row").LevelText.Get(), &The<Label>("D"));
}

TEST_F(OlderComponents, ASavedRowRestsForASecondOrUntilItIsShownAgain)
{
    // The buttons span -80 to -20 and 20 to 80, so a tap on one cannot land on the other.
    Show(R"(<object name="Row">
              <SavedScanListItem _Play="@Play" _Delete="@Delete" _Description="@"/>
              <Label/>
              <repeat name="Play Delete" x="-50 50"><object name="$name" x="$x" width="60" height="60"><Button/></object></repeat>
            </object>)");
    std::vector<int> calls;
    The<SavedScanListItem>("Row").Initialize(
        4, Ticks::FromDate(2025, 3, 7, 9, 5), [&](int index) { calls.push_back(index); },
        [&](int index) { calls.push_back(-index); });
    EXPECT_EQ(The<Label>("Row").Text(), "07 March 2025, 09:05");

    Tap(Named("Play"));
    // Ignored, because the row still rests after Play. A second later Delete gets through as -4,
    // and hiding and showing the row ends the new rest early, so the last Play counts too.
    Tap(Named("Delete"));
    RunSeconds(1);
    Tap(Named("Delete"));
    Named("Row").SetActive(false);
    Named("Row").SetActive(true);
    Tap(Named("Play"));
    EXPECT_THAT(calls, testing::ElementsAre(4, -4, 4));
}

TEST(SmartEscapeURL, EncodesTheQueryAlone)
{
    EXPECT_EQ(SettingsMenu::SmartEscapeURL("https://a.example/b c"), "https://a.example/b c");
    // The query starts at the first question mark and is split at each ampersand, then at the
    // first equals sign. Later equals signs and question marks belong to the value and are
    // encoded; a part without a value stays as it is.
    EXPECT_EQ(SettingsMenu::SmartEscapeURL("mailto:a@b?sub ject=1=2?&flag"), "mailto:a@b?sub%20ject=1%3D2%3F&flag");
}

} // namespace
