// ploventa-bank: makes, fills, checks and prints the puzzle bank.

#include "engine/core/random.h"
#include "engine/data/content.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "legacy/bank_tools/bank_cells.h"
#include "legacy/bank_tools/bank_generation.h"
#include "legacy/bank_tools/puzzle_editor_view.h"
#include "legacy/bank_tools/puzzle_files.h"
#include "model/bank/bank_text.h"
#include "model/bank/puzzle_provider.h"
#include "platform/desktop/user_data_folder.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <iostream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace Brevanto::Sudoku;

// What the command line gave. An empty Bank means the shipped one, an empty File the command's
// default, and an empty DataFolder the user's own folder.
struct Options {
    std::string Bank;
    std::string File;
    std::string DataFolder;
    GenerationOptions Generation;
};

// Results go to standard output, while progress and messages go to standard error, so a command's
// output can be piped or redirected.
void PrintLine(std::string_view line)
{
    fmt::print("{}\n", line);
}

void LoadBank(PuzzleEditorView& editor, const Options& options)
{
    const fs::path file = options.Bank.empty() ? ContentPath(PuzzleProvider::BankFile) : fs::path(options.Bank);
    editor.Database = ParseBank(ReadFile(file), file.string());
}

/// By way of a second file, so that a full disk leaves the bank whole.
void SaveBank(const PuzzleEditorView& editor, const Options& options)
{
    // The temporary file lies beside the bank, hence on the same file system, as a rename needs.
    // The name must not be empty here, which Run ensures for commands marked ChangesBank.
    const fs::path temporary = options.Bank + ".tmp";
    WriteFile(temporary, FormatBank(editor.Database));
    fs::rename(temporary, options.Bank);
}

void Export(PuzzleEditorView& editor, const Options& options)
{
    // A bank that does not exist yet is no error: the export then starts from an empty database,
    // and SaveBank creates the file.
    if (fs::exists(options.Bank))
        LoadBank(editor, options);
    editor.Export(options.File);
    // After the export, so that the puzzles just added are counted in.
    editor.Database.FillAverageTimes();
    SaveBank(editor, options);
    fmt::print(stderr, "{} puzzles are in {}\n", editor.Database.Puzzles.Count(), options.Bank);
}

void ExportCampaign(PuzzleEditorView& editor, const Options& options)
{
    LoadBank(editor, options);
    editor.ExportCampaign(options.File);
    SaveBank(editor, options);
    // Printed only once the bank is saved, so a failed save leaves no output that looks like
    // success.
    for (const auto& [index, sequence] : editor.Database.CampaignData)
        PrintLine(ToJson(CampaignSequenceData(sequence)));
}

// The copies go to a file of their own and the bank is only read, so the command is not marked
// ChangesBank and works on the shipped bank.
void GenerateSuperEasy(PuzzleEditorView& editor, const Options& options)
{
    LoadBank(editor, options);
    editor.GenerateSuperEasy(options.File);
}

void GenerateOnBoarding(PuzzleEditorView& editor, const Options& options)
{
    LoadBank(editor, options);
    editor.GenerateOnBoardingPuzzle();
    SaveBank(editor, options);
}

void PrintOnBoarding(PuzzleEditorView& editor, const Options& options)
{
    LoadBank(editor, options);
    // Set before the call below, as this is where the editor's lines reach standard output.
    editor.Log = PrintLine;
    editor.PrintOnBoardingPuzzle();
}

// Ambiguous puzzles are listed on standard output, and refusals and the summary go to standard
// error.
void Validate(PuzzleEditorView& editor, const Options& options)
{
    LoadBank(editor, options);
    const fs::path folder = options.DataFolder.empty() ? Platform::UserDataFolder() : fs::path(options.DataFolder);
    const PuzzleEditorView::Validation outcome = editor.ValidatePuzzles(folder);
    for (const std::string& refusal : outcome.Refused)
        fmt::print(stderr, "ploventa-bank: {}; it is not checked\n", refusal);
    std::ranges::for_each(outcome.Ambiguous, PrintLine);

    // With 2 ambiguous puzzles of 500 and 1 refusal, this grows to "2 of 500 puzzles have more
    // than one solution; the reports are under DIR; 1 were not checked".
    std::string summary = fmt::format("{} of {} puzzles have more than one solution", outcome.Ambiguous.size(),
                                      editor.Database.Puzzles.Count());
    if (!outcome.Ambiguous.empty())
        summary += fmt::format("; the reports are under {}", folder.string());
    if (!outcome.Refused.empty())
        summary += fmt::format("; {} were not checked", outcome.Refused.size());
    // Throwing makes main print the summary and return 1, so a script can tell the outcome from
    // the exit status. A refusal counts as failure too, since that part was not checked.
    if (!outcome.Ambiguous.empty() || !outcome.Refused.empty())
        throw std::runtime_error(summary);
    fmt::print(stderr, "{}\n", summary);
}

void Generate(PuzzleEditorView&, const Options& options)
{
    // A bare file name has an empty parent path, which create_directories cannot work with; the
    // absolute path has a real one. Making the folder first also brings up a bad location before
    // the long generation, not after it.
    const fs::path file = fs::absolute(options.File);
    fs::create_directories(file.parent_path());

    GenerationOptions generation = options.Generation;
    // The lambda keeps the last percentage shown; -1 lets 0 percent be printed as well.
    generation.OnProgress = [shown = -1](size_t done, size_t total) mutable {
        // Rounds down, so the line is rewritten only when a whole percent is gained: of 1,000
        // puzzles, 10 to 19 all give 1, and only the first prints. 100 comes only when done equals
        // total, so the closing line break is written once.
        const auto percent = static_cast<int>(100 * done / total);
        if (std::exchange(shown, percent) != percent)
            fmt::print(stderr, "\r{} of {} puzzles{}", done, total, done == total ? "\n" : "");
    };
    WriteFile(file, ToJson(PuzzleJsonData::Of(GeneratePuzzles(generation))) + '\n');
}

void Dump(PuzzleEditorView& editor, const Options& options)
{
    LoadBank(editor, options);
    PrintLine(ToJson(PuzzleJsonData::Of(editor.Database.StoredPuzzles())));
}

// Answers one line of output for each line of input, in order. The first malformed line ends the
// run with an exception, and an empty line is malformed too.
void SolveLines(std::istream& input)
{
    const SudokuGenerator::Generator solver = MakeSolver();
    std::array<int, CellCount> givens{};
    std::string line;
    for (int number = 1; std::getline(input, line); ++number) {
        if (line.ends_with('\r'))
            line.pop_back();
        if (line.size() != CellCount || line.find_first_not_of(".0123456789") != std::string::npos)
            throw std::runtime_error(fmt::format("line {}: expected 81 digits or points", number));
        // The length check above guarantees that every cell is overwritten, so nothing of the
        // previous puzzle remains in the reused array. "5.0" becomes 5, 0, 0.
        std::ranges::transform(line, givens.begin(), [](char cell) { return cell == '.' ? 0 : cell - '0'; });
        fmt::print("{}\n", solver.solve(givens));
    }
}

void Solve(PuzzleEditorView&, const Options& options)
{
    // This is also the default file of the command, so without an argument it reads standard
    // input.
    if (options.File == "-")
        return SolveLines(std::cin);
    std::istringstream input(ReadFile(options.File));
    SolveLines(input);
}

// A row of the table from which DeclareOptions builds the parser and main picks what to run.
struct Command {
    const char* Name;
    const char* Purpose;
    // One signature for all, so a command that needs no editor leaves that parameter unnamed.
    void (*Run)(PuzzleEditorView&, const Options&);
    const char* DefaultFile = nullptr; ///< Null for a command that takes no file.
    // Makes Run insist on an explicit --bank.
    bool ChangesBank = false;
};

// A new row is enough to declare and run a command. DeclareOptions looks up "generate" and
// "validate" by name, though, and throws if either is missing.
constexpr Command Commands[] = {
    {"generate", "Write a puzzle list file of new puzzles", Generate, PuzzleEditorView::InternalPuzzleJsonPath},
    {"export", "Fill the bank from a puzzle list file", Export, PuzzleEditorView::InternalPuzzleJsonPath, true},
    {"export-campaign", "Take average times from a campaign file, and print its five sequences", ExportCampaign,
     PuzzleEditorView::InternalCampaignPuzzleJsonPath, true},
    {"generate-super-easy", "Write very easy copies of the fifty quickest puzzles", GenerateSuperEasy,
     PuzzleEditorView::SuperEasyPath},
    {"generate-onboarding", "Add the tutorial puzzle to the bank", GenerateOnBoarding, nullptr, true},
    {"print-onboarding", "Print the tutorial puzzle", PrintOnBoarding},
    {"validate", "Report every puzzle that has more than one solution", Validate},
    {"dump", "Print the bank as a puzzle list file", Dump},
    {"solve", "For each line of 81 cells (. or 0 is empty) print -1, 0 or 1: no, one or many solutions", Solve, "-"},
};

void DeclareOptions(CLI::App& app, Options& options)
{
    // Fallthrough lets --bank and --seed stand after the command's name as well. Subcommands
    // inherit it when they are added, so it has to be set before the loop below.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--bank", options.Bank, "The bank; the shipped one by default, for commands that only read it")
        ->type_name("FILE");
    app.add_option("--seed", options.Generation.Seed, "The same seed gives the same puzzles")->capture_default_str();
    for (const Command& command : Commands) {
        CLI::App* parser = app.add_subcommand(command.Name, command.Purpose);
        // A subcommand's help does not list the options of its parent, so they are named here.
        parser->footer("Also takes --bank FILE and --seed N.");
        if (command.DefaultFile)
            parser->add_option("file", options.File, fmt::format("By default {}", command.DefaultFile))
                ->type_name("FILE");
    }

    // Set before parsing, so that a given --threads replaces it. The range check applies only to a
    // value from the command line.
    options.Generation.Threads = static_cast<int>(std::thread::hardware_concurrency());
    CLI::App* generate = app.get_subcommand("generate");
    generate
        ->add_option("--count", options.Generation.CountPerLevel,
                     "Puzzles of each level, in place of the shipped counts")
        ->check(CLI::Range(1, 100'000));
    generate->add_option("--threads", options.Generation.Threads, "By default one for each core")
        ->check(CLI::Range(1, 1024));
    app.get_subcommand("validate")
        ->add_option("--data", options.DataFolder, "The game's storage folder; reports go to InvalidPuzzles in it")
        ->type_name("DIR");
}

void Run(const Command& command, Options options)
{
    // The daily puzzles depend on the shipped bank, so nothing rewrites it unasked.
    if (command.ChangesBank && options.Bank.empty())
        throw std::runtime_error(fmt::format("{} changes the bank: name it with --bank FILE", command.Name));
    // All commands share the one File field, so the default can be filled in only when the command
    // is known. Options is a copy, and the caller's stays as parsed.
    if (command.DefaultFile && options.File.empty())
        options.File = command.DefaultFile;

    // Seeded before the command starts and kept in scope until it ends; no argument hands it on.
    Chance chance(options.Generation.Seed);
    PuzzleEditorView editor;
    command.Run(editor, options);
    // Output is buffered, so a full disk may show only here. Without the check the program could
    // lose output and still return 0.
    if (std::fflush(stdout) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot write the output");
}

} // namespace

int main(int argc, char** argv)
{
    // Lets std::cin do its own buffering, which speeds up reading many lines in solve. It must
    // come before any input or output. Results are written through stdout, not std::cout, so the
    // two do not get mixed up.
    std::ios::sync_with_stdio(false);
    CLI::App app("Makes, fills, checks and prints Ploventa's puzzle bank.", "ploventa-bank");
    Options options;
    DeclareOptions(app, options);
    // Returns from main by itself after a parse error or a request for help, with the parser's
    // exit code.
    CLI11_PARSE(app, argc, argv);

    try {
        // The parser has made sure that exactly one command was given, so Run is called once.
        for (const Command& command : Commands) {
            if (app.got_subcommand(command.Name))
                Run(command, options);
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "ploventa-bank: {}\n", error.what());
        return 1;
    }
}
