/*
 * Reads a few numbers from one text, and visits named floats as a record, for reading and writing
 * alike.
 */
#include "engine/data/number_list.h"

#include "engine/data/strings.h"

#include <fmt/format.h>

#include <algorithm>

inline namespace Engine {

std::vector<float> ReadNumberList(Fields& fields, std::initializer_list<size_t> counts)
{
    std::string text;
    fields.Scalar(text);

    std::vector<float> numbers;
    for (const auto& word : Split(text, ' ')) {
        // Blanks in a row produce empty parts, so "1  2" still gives two numbers.
        if (word.empty())
            continue;
        const std::optional<float> number = ParseNumber<float>(word);
        if (!number)
            fields.Fail(fmt::format("\"{}\" is not a number", word));
        numbers.push_back(*number);
    }
    // A text with no numbers gives a count of 0, which passes only if `counts` lists 0.
    if (std::ranges::find(counts, numbers.size()) == counts.end())
        fields.Fail(fmt::format("expected {} numbers in \"{}\"", fmt::join(counts, " or "), text));
    return numbers;
}

void VisitNumberRecord(Fields& fields, std::initializer_list<std::pair<std::string_view, float*>> members)
{
    fields.BeginRecord();
    for (const auto& [name, value] : members)
        fields(name, *value);
    fields.EndRecord();
}

} // namespace Engine
