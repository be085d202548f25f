/*
 * Reads the puzzle bank from text and writes it back. ParseBank cuts the text into lines and gives
 * each entry to a LineReader, which hands out its words in order and turns a bad one into a
 * ContentError with the file name and line number. The order in which words are read is therefore
 * the file format, and FormatBank must write them in the same order. Puzzles go into the bank in
 * file order.
 */
#include "model/bank/bank_text.h"

#include "engine/data/content.h"
#include "engine/data/strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace Brevanto::Sudoku {
namespace {

/// Takes the text up to `separator`, and the separator, off the front of `text`.
std::string_view TakeUntil(std::string_view& text, char separator)
{
    const std::string_view front = text.substr(0, text.find(separator));
    // Without a separator the front is the whole text, and the minimum keeps the removal within
    // bounds. "ab cd" gives "ab" and leaves "cd"; the next call gives "cd" and leaves nothing.
    text.remove_prefix(std::min(front.size() + 1, text.size()));
    return front;
}

class LineReader {
public:
    LineReader(std::string_view line, std::string_view fileName, int number)
        : Rest_(line), FileName_(fileName), Number_(number)
    {
    }

    [[noreturn]] void Fail(std::string_view problem) const { throw ContentError(FileName_, Number_, problem); }

    std::string_view Word()
    {
        const std::string_view word = TakeUntil(Rest_, ' ');
        // Two spaces in a row also end up here, since the text between them is an empty word.
        if (word.empty())
            Fail("a word is missing");
        return word;
    }

    GameDifficulty Difficulty()
    {
        const std::optional<GameDifficulty> difficulty = ParseEnum<GameDifficulty>(Word());
        if (!difficulty)
            Fail("unknown difficulty");
        return *difficulty;
    }

    float Milliseconds()
    {
        const std::optional<float> time = ParseNumber<float>(Word());
        if (!time)
            Fail("a time must be a number");
        return *time;
    }

    CellBytes Cells()
    {
        const std::string_view word = Word();
        if (word.size() != CellCount)
            Fail("a puzzle has 81 cells");
        CellBytes cells{};
        bool valid = true;
        for (int index = 0; index < CellCount; ++index) {
            // Digits sort before letters in ASCII. "7" gives digit 7 as a given, stored as 107;
            // "c" gives digit 3 as an open cell, stored as 3. A character between the two groups,
            // such as ":", gives 10 and is refused after the loop.
            const bool given = word[index] < 'a';
            const int digit = word[index] - (given ? '1' : 'a') + 1;
            valid &= IsDigit(digit);
            cells[index] = BankCell::Code(digit, given);
        }
        if (!valid)
            Fail("a cell is 1 to 9 or a to i");
        return cells;
    }

    void End() const
    {
        if (!Rest_.empty())
            Fail("too many words");
    }

private:
    std::string_view Rest_;
    std::string_view FileName_;
    int Number_;
};

void ReadPuzzle(LineReader& line, PuzzleDatabase& bank)
{
    PuzzleData puzzle;
    puzzle.PuzzleID = line.Word();
    puzzle.Difficulty = line.Difficulty();
    puzzle.AverageTimeMS = line.Milliseconds();
    puzzle.MedianTimeMS = line.Milliseconds();
    puzzle.Puzzle = line.Cells();
    // Copied first, because the puzzle is moved from in the same call that needs its id as the
    // key.
    const std::string id = puzzle.PuzzleID;
    try {
        bank.Puzzles.Add(id, std::move(puzzle));
    } catch (const std::invalid_argument&) {
        // Add reports a duplicate key without knowing the line, so the exception is turned into
        // one that names it.
        line.Fail("this id is used twice");
    }
}

void ReadAverage(LineReader& line, PuzzleDatabase& bank)
{
    const GameDifficulty difficulty = line.Difficulty();
    if (bank.AverageTimes.ContainsKey(difficulty))
        line.Fail("this difficulty has two averages");
    bank.AverageTimes.Add(difficulty, line.Milliseconds());
}

void ReadEntry(LineReader line, PuzzleDatabase& bank)
{
    const std::string_view kind = line.Word();
    if (kind == "puzzle")
        ReadPuzzle(line, bank);
    else if (kind == "average")
        ReadAverage(line, bank);
    else if (kind == "onboarding")
        bank.OnBoarding_ID = line.Word();
    else
        line.Fail("expected \"puzzle\", \"average\" or \"onboarding\"");
    // The readers above take the line by reference, so whatever they left over is still here to be
    // refused.
    line.End();
}

std::string CellLetters(const CellBytes& cells)
{
    std::string letters;
    // The reverse of LineReader::Cells: 107 becomes "7" and 3 becomes "c".
    for (const uint8_t code : cells)
        letters += static_cast<char>((BankCell::IsGiven(code) ? '1' : 'a') + BankCell::Digit(code) - 1);
    return letters;
}

} // namespace

PuzzleDatabase ParseBank(std::string_view text, std::string_view fileName)
{
    PuzzleDatabase bank;
    // Blank lines and comments are counted too, so that an error names the line as an editor shows
    // it.
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = Trim(TakeUntil(text, '\n'));
        if (!line.empty() && !line.starts_with('#'))
            ReadEntry({line, fileName, number}, bank);
    }
    return bank;
}

std::string FormatBank(const PuzzleDatabase& bank)
{
    std::string text =
        "# Written by ploventa-bank. Each day's puzzle depends on the order and the number of the puzzles.\n";
    text += fmt::format("onboarding {}\n", bank.OnBoarding_ID);
    for (const auto& [difficulty, time] : bank.AverageTimes)
        text += fmt::format("average {} {}\n", NameOf(difficulty), time);
    for (const PuzzleData& puzzle : bank.StoredPuzzles())
        text += fmt::format("puzzle {} {} {} {} {}\n", puzzle.PuzzleID, NameOf(puzzle.Difficulty), puzzle.AverageTimeMS,
                            puzzle.MedianTimeMS, CellLetters(puzzle.Puzzle));
    return text;
}

bool IsStorableID(std::string_view id)
{
    // Compared as unsigned, so the bytes of non-ASCII UTF-8 letters, all above 127, count as
    // visible. As negative chars they would be refused.
    return !id.empty() && std::ranges::none_of(id, [](unsigned char letter) { return letter <= ' '; });
}

} // namespace Brevanto::Sudoku
