/*
 * Runs the authoring operations on a bank held in memory: importing lists, deriving easier and
 * tutorial puzzles, printing and checking. `OnCreated` loads the bank when a content path is
 * authored, and `OnCall` starts an operation by name with its default paths. The operations share
 * `Database`, and their order matters, because the campaign import and the derived puzzles draw on
 * puzzles that are already in it.
 */
#include "legacy/bank_tools/puzzle_editor_view.h"

#include "engine/core/random.h"
#include "engine/data/content.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/scene/scene_object.h"
#include "legacy/bank_tools/bank_cells.h"
#include "legacy/bank_tools/bank_import.h"
#include "legacy/bank_tools/puzzle_validator.h"
#include "model/bank/bank_text.h"
#include "platform/storage.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>

namespace Brevanto::Sudoku {
namespace {

/// Hands the file's record to `import`, and puts the file's name on whatever is wrong with it.
template <typename List>
void ImportFile(const std::filesystem::path& file, PuzzleDatabase& bank, const auto& import)
{
    try {
        const Json json = Json::Parse(ReadFile(file));
        if (!json["puzzles"].IsList())
            throw RecordError("expected an object with the list \"puzzles\"");
        import(bank, FromJsonTree<List>(json));
    } catch (const RecordError& error) {
        // Only `RecordError` is given the file's name; other exceptions pass through unchanged.
        throw RecordError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

/// A control has no other way to tell of the puzzles that went unchecked.
void ThrowRefusals(const PuzzleEditorView::Validation& outcome)
{
    if (!outcome.Refused.empty())
        throw std::invalid_argument(fmt::format("{}", fmt::join(outcome.Refused, "; ")));
}

SeededRandom FreshRandom()
{
    // Draws a new seed on each call, so repeating an operation may choose other cells, unlike
    // generation from a fixed seed.
    return SeededRandom(RandomRange(0, std::numeric_limits<int>::max()));
}

/// Leaves the tutorial's targets empty, and random others to make five.
CellBytes TutorialCells(CellBytes cells)
{
    constexpr int EmptyCells = 5;
    // Listed before the targets are opened, and the targets are struck from it below, so that
    // `RevealCells` cannot turn one back into a given.
    std::vector<int> others = OpenCellsOf(cells);
    for (const CellCoordinates target : TutorialTargets) {
        std::erase(others, target.Index());
        // Clears the given flag and keeps the digit, so the cell still knows its solution.
        cells[target.Index()] = BankCell::Code(BankCell::Digit(cells[target.Index()]), false);
    }
    SeededRandom random = FreshRandom();
    // Three targets leave room for 5 - 3 = 2 others. A source with fewer other open cells ends up
    // with fewer than five.
    RevealCells(cells, others, EmptyCells - std::ssize(TutorialTargets), random);
    return cells;
}

/// Emptying a target that was a given can let in a second solution, so another choice of cells may be needed.
CellBytes UnambiguousTutorialCells(const PuzzleData& source)
{
    constexpr int Attempts = 100;
    const SudokuGenerator::Generator solver = MakeSolver();
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        // Each attempt starts again from the source's cells with a new seed, so an ambiguous
        // choice is not carried into the next one.
        const CellBytes cells = TutorialCells(source.Puzzle);
        if (solver.solve(GivensOf(cells)) != SudokuGenerator::Generator::ManySolutions)
            return cells;
    }
    throw std::runtime_error(fmt::format("\"{}\" gives no tutorial puzzle with a single solution", source.PuzzleID));
}

} // namespace

REGISTER_COMPONENT(PuzzleEditorView);

void PuzzleEditorView::Export(const std::filesystem::path& file)
{
    ImportFile<PuzzleJsonData>(file, Database, ImportPuzzles);
}

void PuzzleEditorView::ExportCampaign(const std::filesystem::path& file)
{
    ImportFile<CampaignPuzzleList>(file, Database, ImportCampaign);
}

void PuzzleEditorView::GenerateSuperEasy(const std::filesystem::path& file) const
{
    constexpr size_t Count = 50;
    const std::vector<const PuzzleData*> sorted = Database.SortedByMedianTime();
    // Checked before any work, so a bank that is too small leaves the output file untouched.
    if (sorted.size() < Count)
        throw std::runtime_error(fmt::format("the bank needs {} puzzles, and has {}", Count, sorted.size()));

    SuperEasyClass easy;
    // The copies are named easy0 to easy49 in sorted order. They go to the file alone and are not
    // added to the bank.
    for (size_t index = 0; index < Count; ++index)
        easy.DB.push_back(Easify(fmt::format("easy{}", index), *sorted[index], VeryEasyEmptyCells));
    WriteFile(file, ToJson(easy));
}

PuzzleData PuzzleEditorView::Easify(std::string id, const PuzzleData& origData, int minEmpty) const
{
    constexpr float TimeSavedMS = 60'000;
    PuzzleData easy(std::move(id), GameDifficulty::VeryEasy, origData.Puzzle);
    // One minute less than the source: 200,000 ms becomes 140,000.
    easy.MedianTimeMS = origData.MedianTimeMS - TimeSavedMS;

    const std::vector<int> open = OpenCellsOf(easy.Puzzle);
    // Logged before any cell is revealed, so this is the source's count and not the copy's.
    Log(std::to_string(open.size()));
    SeededRandom random = FreshRandom();
    // `minEmpty` acts as a ceiling here: with 15, a puzzle with 40 open cells has 25 of them
    // revealed, and one with 12 stays as it is.
    RevealCells(easy.Puzzle, open, minEmpty, random);
    return easy;
}

void PuzzleEditorView::GenerateOnBoardingPuzzle()
{
    constexpr float TutorialTimeMS = 300'000;
    const auto puzzles = Database.StoredPuzzles();
    const auto source = std::ranges::find(puzzles, GameDifficulty::VeryEasy, &PuzzleData::Difficulty);
    if (source == puzzles.end())
        throw std::runtime_error("the bank has no very easy puzzle");
    // An existing tutorial puzzle is not replaced, so a second run on the same bank throws.
    if (Database.Puzzles.ContainsKey(Database.OnBoarding_ID))
        throw std::runtime_error(
            fmt::format("the bank already has the tutorial puzzle \"{}\"", Database.OnBoarding_ID));

    Log(std::to_string(OpenCellsOf((*source).Puzzle).size()));
    // The cells are settled before `Add`, so when no unambiguous choice turns up the exception
    // leaves the bank unchanged.
    PuzzleData tutorial(Database.OnBoarding_ID, GameDifficulty::VeryEasy, UnambiguousTutorialCells(*source));
    tutorial.MedianTimeMS = TutorialTimeMS;
    Database.Puzzles.Add(Database.OnBoarding_ID, tutorial);
}

void PuzzleEditorView::PrintOnBoardingPuzzle() const
{
    const PuzzleData* tutorial = Database.Puzzles.Find(Database.OnBoarding_ID);
    if (!tutorial)
        throw std::runtime_error(fmt::format("the bank lacks the tutorial puzzle \"{}\"", Database.OnBoarding_ID));
    Log("ID " + tutorial->PuzzleID);
    Log(fmt::format("Difficulty {}", static_cast<int32_t>(tutorial->Difficulty)));
    PrintByteArray(tutorial->Puzzle);
}

void PuzzleEditorView::PrintByteArray(std::span<const uint8_t> bytes) const
{
    // The line has the form of a C# array initializer, which permits the trailing comma. Cells
    // appear as their raw codes: an open 5 as 5, a given 5 as 105.
    std::string line = "new byte[] { ";
    for (const int byte : bytes)
        line += fmt::format("{}, ", byte);
    Log(line + "}");
}

PuzzleEditorView::Validation PuzzleEditorView::ValidatePuzzles(const std::filesystem::path& storageFolder) const
{
    const PuzzleValidator validator(storageFolder);
    Validation outcome;
    for (const PuzzleData& puzzle : Database.StoredPuzzles()) {
        // Caught for each puzzle, so a refused id does not end the loop. Only
        // `std::invalid_argument` is treated this way; another exception ends the whole check.
        try {
            if (!validator.Validate(puzzle))
                outcome.Ambiguous.push_back(puzzle.PuzzleID);
        } catch (const std::invalid_argument& refusal) {
            outcome.Refused.emplace_back(refusal.what());
        }
    }
    return outcome;
}

void PuzzleEditorView::Describe(Fields& fields)
{
    fields("_PuzzleIDField", PuzzleIDField_)("_CellRoot", CellRoot_)("_CellTemplate", CellTemplate_);
    fields("_Database", DatabaseFile_)("_CellList", CellList_);
}

bool PuzzleEditorView::OnCall(std::string_view name, std::string_view)
{
    // The lambdas pass no paths, so the operations use their defaults, and the call's argument is
    // ignored.
    const std::map<std::string_view, std::function<void()>> operations{
        {"Export", [this] { Export(); }},
        {"ExportCampaign", [this] { ExportCampaign(); }},
        {"GenerateSuperEasy", [this] { GenerateSuperEasy(); }},
        {"GenerateOnBoardingPuzzle", [this] { GenerateOnBoardingPuzzle(); }},
        {"PrintOnBoardingPuzzle", [this] { PrintOnBoardingPuzzle(); }},
        {"ValidatePuzzles", [this] { ThrowRefusals(ValidatePuzzles(Platform::Storage::Current().Folder())); }},
        {"SelectPuzzle", [this] { SelectPuzzle(); }},
    };
    const auto operation = operations.find(name);
    if (operation != operations.end())
        operation->second();
    // False tells the caller that the name belongs to no operation here. An operation that fails
    // throws instead of answering.
    return operation != operations.end();
}

void PuzzleEditorView::OnCreated()
{
    // Without an authored path the bank stays as constructed, and `Export` can fill it later.
    if (!DatabaseFile_.empty())
        Database = ParseBank(ReadContent(DatabaseFile_), DatabaseFile_);
}

} // namespace Brevanto::Sudoku
