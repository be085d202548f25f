/*
 * Turns comma-separated text into rows keyed by column name: Read splits the text into lines, the
 * lines into fields, and ParseField gives each field its type.
 */
#include "foundation/essentials/extras/csv_reader.h"

#include "engine/data/strings.h"

#include <algorithm>

namespace Quorrel::Essentials::CSVReader {
namespace {

constexpr char Quote = '"';

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (size_t at = text.find_first_of("\r\n"); at != text.npos; at = text.find_first_of("\r\n")) {
        lines.push_back(text.substr(0, at));
        text.remove_prefix(at);
        // A two-character line break counts as one, so it leaves no empty line between rows.
        text.remove_prefix(text.starts_with("\r\n") || text.starts_with("\n\r") ? 2 : 1);
    }
    // The rest is added even when empty, so there is at least one line for Read to take as the
    // header.
    lines.push_back(text);
    return lines;
}

/// A comma separates when an even number of quotes follow it.
std::vector<std::string> SplitFields(std::string_view line)
{
    std::vector<std::string> fields(1);
    // In 1,"a,b",2 the commas have 2, 1 and 0 quotes ahead, so the middle one stays in its field.
    auto quotesAhead = std::ranges::count(line, Quote);
    for (const char character : line) {
        if (character == Quote)
            --quotesAhead;
        if (character == ',' && quotesAhead % 2 == 0)
            fields.emplace_back();
        else
            fields.back() += character;
    }
    return fields;
}

Value ParseField(std::string field)
{
    field.erase(0, field.find_first_not_of(Quote));
    // For a field of quotes alone, the search finds nothing and the sum wraps to 0, which leaves
    // it empty.
    field.erase(field.find_last_not_of(Quote) + 1);
    std::erase(field, '\\');

    if (const auto whole = ParseNumber<int32_t>(field))
        return *whole;
    if (const auto real = ParseNumber<float>(field))
        return *real;
    return field;
}

} // namespace

std::vector<Row> Read(std::string_view file)
{
    const std::vector<std::string_view> lines = SplitLines(file);
    const std::vector<std::string> columns = SplitFields(lines.front());

    std::vector<Row> rows;
    for (size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string> fields = SplitFields(lines[line]);
        Row& row = rows.emplace_back();
        // A short line leaves its last columns out of the row, and surplus fields are dropped.
        for (size_t column = 0; column < std::min(columns.size(), fields.size()); ++column)
            row[columns[column]] = ParseField(fields[column]);
    }
    return rows;
}

} // namespace Quorrel::Essentials::CSVReader
