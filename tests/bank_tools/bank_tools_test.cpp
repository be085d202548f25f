// Importing, checking and editing a puzzle bank, in code and through the program.

#include "engine/core/random.h"
#include "engine/data/content.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "legacy/bank_tools/bank_cells.h"
#include "legacy/bank_tools/bank_import.h"
#include "legacy/bank_tools/puzzle_editor_view.h"
#include "legacy/bank_tools/puzzle_validator.h"
#include "model/bank/bank_text.h"
#include "model/sample_puzzle.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace Brevanto::Sudoku {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// The tests below count on the first `open` cells being the open ones. The default of 9 thus opens
// the top row, where each column lacks one digit, so the solution is unique; 79 leaves two givens
// and 81 none, which is ambiguous.
PuzzleData Sample(std::string id, int difficulty = 3, float median = 50000, int open = 9)
{
    PuzzleData data = SamplePuzzle(std::move(id), static_cast<GameDifficulty>(difficulty), open);
    data.MedianTimeMS = median;
    return data;
}

std::ptrdiff_t FilesIn(const fs::path& folder)
{
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
}

class BankTools : public Test {
protected:
    BankTools()
    {
        Editor.Log = [this](std::string_view line) { Printed.emplace_back(line); };
    }

    void Export(const std::vector<PuzzleData>& puzzles)
    {
        Editor.Export(Temp.Put("list.json", ToJson(PuzzleJsonData::Of(puzzles))));
    }

    /// Fills the bank with the ids 1 to `count`, and lists them slowest first with their number as their time.
    CampaignPuzzleList Campaign(int count)
    {
        CampaignPuzzleList list;
        Bank.Puzzles.Clear();
        // Counting down gives the opposite order to the intervals that the tests expect, so the
        // import has to order the list by time itself.
        for (int time = count; time >= 1; --time) {
            list.puzzles.push_back({std::to_string(time), time});
            Bank.Puzzles.Add(std::to_string(time), Sample(std::to_string(time), 3, static_cast<float>(time), 40));
        }
        return list;
    }

    // Writes each sequence as size:min..max, so `200:250..450` is 200 puzzles between the times
    // 250 and 450.
    std::string Sequences() const
    {
        std::string text;
        for (const auto& [index, sequence] : Bank.CampaignData)
            text += fmt::format("{}:{}..{} ", sequence.Data.size(), sequence.IntervalMin, sequence.IntervalMax);
        return text;
    }

    TempFolder Temp;
    Chance Seed{1};
    PuzzleEditorView Editor;
    // Bound to a member of `Editor`, so it has to stay declared after it.
    PuzzleDatabase& Bank = Editor.Database;
    std::vector<std::string> Printed;
};

TEST_F(BankTools, ExportSkipsUnusedLevelsAndReplacesMissingMedians)
{
    Export({Sample("old")});
    // This second export must leave nothing of `old`. `kids` is of level 1 and is dropped, `z` has
    // a median of 0 and gets 180000, and the order is that of the list, not of the ids.
    Export({Sample("kids", 1), Sample("z", 3, 0), Sample("b", 3, 50000), Sample("c", 4, 900), Sample("d", 4, 500)});
    std::string stored;
    for (const PuzzleData& puzzle : Bank.StoredPuzzles())
        stored += fmt::format("{}={} ", puzzle.PuzzleID, puzzle.MedianTimeMS);
    EXPECT_EQ(stored, "z=180000 b=50000 c=500 d=500 ");
}

TEST_F(BankTools, FailedExportNamesTheEntryAndLeavesTheBank)
{
    Export({Sample("kept")});
    // Each fault spoils the second entry alone, so the message must name index 1: an id already
    // taken, an id with a space, a level that does not exist, 80 cells instead of 81, and two
    // values that are no cell. 257 would pass for a plausible 1 if it were narrowed to a byte
    // before the check.
    const std::function<void(PuzzleJsonModelData&)> faults[] = {
        [](auto& entry) { entry.id = "a"; },      [](auto& entry) { entry.id = "two words"; },
        [](auto& entry) { entry.diff = 8; },      [](auto& entry) { entry.data.pop_back(); },
        [](auto& entry) { entry.data[3] = 100; }, [](auto& entry) { entry.data[3] = 257; },
    };
    for (const auto& spoil : faults) {
        PuzzleJsonData list = PuzzleJsonData::Of(std::array{Sample("a"), Sample("b")});
        spoil(list.puzzles[1]);
        EXPECT_THAT([&] { ImportPuzzles(Bank, list); }, ThrowsMessage<RecordError>(HasSubstr("puzzles[1]")));
    }
    EXPECT_THROW(Editor.Export(Temp.Put("other.json", "{}")), RecordError);
    EXPECT_THROW(Editor.Export(Temp.Path / "missing.json"), std::system_error);
    EXPECT_THAT(Bank.Puzzles, ElementsAre(testing::Key("kept")));
}

TEST_F(BankTools, CampaignIsFiveSequencesEndToEnd)
{
    // Times equal ids here, so the intervals can be read off: 250 + 200 + 200 + 200 + 250 = 1100,
    // each beginning at the time where the one before ended.
    ImportCampaign(Bank, Campaign(1100));
    EXPECT_EQ(Sequences(), "250:1..250 200:250..450 200:450..650 200:650..850 250:850..1100 ");

    ImportCampaign(Bank, Campaign(1000));
    EXPECT_EQ(Bank.Puzzles.At("748").AverageTimeMS, 748);
    EXPECT_EQ(Bank.Puzzles.At("749").AverageTimeMS, 0);

    // Two sequences of 250 out of 300 puzzles must share at least 200. The three between them are
    // empty with a maximum of -1, which the next one then takes as its minimum.
    ImportCampaign(Bank, Campaign(300));
    EXPECT_EQ(Sequences(), "250:1..250 0:250..-1 0:-1..-1 0:-1..-1 250:-1..300 ");
}

TEST_F(BankTools, FailedCampaignLeavesTheBank)
{
    EXPECT_THROW(ImportCampaign(Bank, Campaign(249)), RecordError);
    CampaignPuzzleList list = Campaign(600);
    // The front entry is the slowest, so an import that worked upwards in time would meet the
    // unknown id last, with the rest already done. None of that may show in the bank.
    list.puzzles.front().id = "stranger";
    const std::string before = FormatBank(Bank);
    EXPECT_THAT([&] { ImportCampaign(Bank, list); }, ThrowsMessage<RecordError>(HasSubstr("stranger")));
    EXPECT_EQ(FormatBank(Bank), before);
    EXPECT_EQ(Sequences(), "");
}

TEST_F(BankTools, SuperEasyPuzzlesComeFromTheFiftyQuickest)
{
    Campaign(49);
    EXPECT_THROW(Editor.GenerateSuperEasy(Temp.Path / "easy"), std::runtime_error);
    Campaign(60);
    Editor.GenerateSuperEasy(Temp.Path / "easy");

    const auto easy = FromJson<SuperEasyClass>(ReadFile(Temp.Path / "easy"));
    ASSERT_EQ(easy.DB.size(), 50);
    const PuzzleData& last = easy.DB.back();
    // The last of the fifty quickest is the one of 50 ms, numbered 49 from 0. A minute is taken
    // off its median: 50 - 60000 = -59950.
    EXPECT_EQ(std::tuple(last.PuzzleID, last.Difficulty, last.MedianTimeMS),
              std::tuple("easy49", GameDifficulty::VeryEasy, 50.f - 60000));
    // The source had cells 0 to 39 open; 15 of those stay open and the other 25 are filled in.
    EXPECT_THAT(OpenCellsOf(last.Puzzle), AllOf(SizeIs(15), Each(Lt(40))));
    EXPECT_NE(last.Puzzle, easy.DB.front().Puzzle);
}

TEST_F(BankTools, TutorialPuzzleKeepsTheTargetsEmpty)
{
    EXPECT_THROW(Editor.GenerateOnBoardingPuzzle(), std::runtime_error);
    Export({Sample("medium"), Sample("very-easy", 7, 50000, 15)});
    Editor.GenerateOnBoardingPuzzle();
    // `very-easy` has cells 0 to 14 open. Two of them stay open, while 37, 40 and 55, which were
    // given until now, are opened.
    EXPECT_THAT(OpenCellsOf(Bank.Puzzles.At(Bank.OnBoarding_ID).Puzzle), ElementsAre(Lt(15), Lt(15), 37, 40, 55));
    EXPECT_THROW(Editor.GenerateOnBoardingPuzzle(), std::runtime_error);

    Printed.clear();
    EXPECT_TRUE(Editor.OnCall("PrintOnBoardingPuzzle", ""));
    EXPECT_THAT(Printed, ElementsAre("ID " + Bank.OnBoarding_ID, "Difficulty 7",
                                     MatchesRegex(R"(new byte\[\] \{ ([0-9]+, ){81}\})")));
}

TEST_F(BankTools, ValidatorReportsOnlyAmbiguousPuzzles)
{
    PuzzleData clashing = Sample("clashing");
    // Cells 79 and 80 share a row, so the same digit in both leaves no solution. That is not
    // ambiguity, and the puzzle appears in neither list.
    clashing.Puzzle[80] = clashing.Puzzle[79];
    Export({Sample("unique"), Sample("../x", 3, 50000, 81), Sample("open", 3, 50000, 79), clashing});
    const PuzzleEditorView::Validation outcome = Editor.ValidatePuzzles(Temp.Path);
    EXPECT_THAT(outcome.Ambiguous, ElementsAre("open"));
    EXPECT_THAT(outcome.Refused, ElementsAre(HasSubstr("\"../x\"")));

    const std::string empty = "| -  -  - | -  -  - | -  -  - \r\n";
    const std::string band = "\r\n" + empty + empty;
    EXPECT_EQ(ReadFile(Temp.Path / "InvalidPuzzles/open.txt"),
              band + empty + band + empty + band + "| -  -  - | -  -  - | -  7  8 \r\n");
    EXPECT_THROW(PuzzleValidator(Temp.Path).Validate(Sample("../x", 3, 50000, 81)), std::invalid_argument);
    // This is where `InvalidPuzzles/../x.txt` would lead if the id were used as it stands.
    EXPECT_FALSE(fs::exists(Temp.Path / "x.txt"));
    EXPECT_EQ(FilesIn(Temp.Path / "InvalidPuzzles"), 1);
}

using BankEditorScene = SceneTest;

TEST_F(BankEditorScene, LoadsItsBankAndAnswersItsControls)
{
    SceneObject& root = Template::Parse(R"(<object name="Editor">
          <PuzzleEditorView _Database="bank/PuzzleDatabase.txt" _CellList="@Cell"/>
          <object name="Cell"><TextInput TextLabel="@Digit"/><PuzzleCellEditor _ValueField="@Cell"/>
            <object name="Digit"><Label/></object>
          </object>
        </object>)")
                            .Instantiate();
    std::vector<std::string> printed;
    PuzzleEditorView& editor = *root.Get<PuzzleEditorView>();
    editor.Log = [&](std::string_view line) { printed.emplace_back(line); };
    EXPECT_TRUE(editor.OnCall("PrintOnBoardingPuzzle", ""));
    EXPECT_THAT(printed, Contains("Difficulty 7"));

    for (const auto& [value, text] : {std::pair(7, "7"), std::pair(0, "")}) {
        root.Child(0).Get<PuzzleCellEditor>()->SetValue(value);
        EXPECT_EQ(root.Child(0).Get<TextInput>()->Text(), text);
    }
}

class BankProgram : public Test {
protected:
    int Run(std::string_view arguments)
    {
        // The program runs in the temporary folder, so relative paths, `out` and `err` land there.
        // The arguments reach the shell unquoted, which lets a test redirect input with `<lines`.
        const fs::path program = ShareFolder() / "../../bin/ploventa-bank";
        const int status = std::system(
            fmt::format("cd '{}' && '{}' {} >out 2>err", Temp.Path.string(), program.string(), arguments).c_str());
        Out = ReadFile(Temp.Path / "out");
        Err = ReadFile(Temp.Path / "err");
        return WEXITSTATUS(status);
    }

    TempFolder Temp;
    std::string Out;
    std::string Err;
};

TEST_F(BankProgram, BuildsABankFromNothing)
{
    ASSERT_EQ(Run("generate --count 1 --seed 4"), 0) << Err;
    EXPECT_EQ(Run("export"), 1) << "the shipped bank is not changed by default";
    // With no file named, `export` reads what `generate` wrote, and `dump` must give those very
    // bytes back. `--bank` may stand before or after the command.
    ASSERT_EQ(Run("export --bank bank"), 0) << Err;
    EXPECT_EQ(Run("--bank bank dump"), 0);
    EXPECT_EQ(Out, ReadFile(Temp.Path / PuzzleEditorView::InternalPuzzleJsonPath));

    EXPECT_EQ(Run("print-onboarding --bank bank"), 1);
    EXPECT_EQ(Run("generate-onboarding --bank bank"), 0);
    EXPECT_EQ(Run("print-onboarding --bank bank"), 0);
    EXPECT_THAT(Out, HasSubstr("\nDifficulty 7\n"));
    EXPECT_EQ(Run("validate --bank bank --data data"), 0);

    // Replaces the bank by one puzzle without givens, which has many solutions: `validate` prints
    // its id and exits with 1.
    Temp.Put("open.json", ToJson(PuzzleJsonData::Of(std::array{Sample("open", 3, 50000, 81)})));
    EXPECT_EQ(Run("export open.json --bank bank"), 0);
    EXPECT_EQ(Run("validate --bank bank --data data"), 1);
    EXPECT_EQ(Out, "open\n");
}

TEST_F(BankProgram, ARefusedIdLeavesTheOtherPuzzlesCheckedAndFailsTheRun)
{
    // The refused id comes first, so `open` is reported only if checking goes on after it.
    // Ambiguous ids go to the output, refusals to the error stream.
    const auto bank = std::array{Sample("../p", 3, 50000, 81), Sample("open", 3, 50000, 81), Sample("unique")};
    Temp.Put("list.json", ToJson(PuzzleJsonData::Of(bank)));
    ASSERT_EQ(Run("export list.json --bank bank"), 0) << Err;

    EXPECT_EQ(Run("validate --bank bank --data data"), 1);
    EXPECT_EQ(Out, "open\n");
    EXPECT_THAT(Err, AllOf(HasSubstr("\"../p\" is not a plain file name"), HasSubstr("; 1 were not checked")));
    EXPECT_TRUE(fs::exists(Temp.Path / "data/InvalidPuzzles/open.txt"));
    EXPECT_FALSE(fs::exists(Temp.Path / "data/p.txt"));
    EXPECT_EQ(FilesIn(Temp.Path / "data/InvalidPuzzles"), 1);
}

TEST_F(BankProgram, SolvesLinesUntilOneIsMalformed)
{
    // Two characters and 79 points make the 81 cells. The first line has many solutions and gives
    // 1, the second repeats a digit in its row and gives -1, the third is unique and gives 0. The
    // fourth ends the run, but the earlier answers are already printed.
    const std::string points(79, '.');
    std::string unique;
    for (const int digit : GivensOf(Sample("").Puzzle))
        unique += std::to_string(digit);
    Temp.Put("lines", "12" + points + "\n11" + points + "\r\n" + unique + "\n1x" + points + "\n");
    EXPECT_EQ(Run("solve <lines"), 1);
    EXPECT_EQ(Out, "1\n-1\n0\n");
    EXPECT_THAT(Err, HasSubstr("line 4"));
}

} // namespace
} // namespace Brevanto::Sudoku
