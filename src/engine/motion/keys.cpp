/*
 * Turns the text of keys into times, numbers and easings. The text is split at semicolons and each
 * part at its first colon; the words after it join the key according to what they parse as. How
 * many numbers a key needs is left to the caller.
 */
#include "engine/motion/keys.h"

#include "engine/assets/markup.h"
#include "engine/core/color.h"
#include "engine/data/strings.h"

#include <fmt/format.h>

inline namespace Engine {
namespace {

bool AddWord(AuthoredKey& key, std::string_view word)
{
    // The order decides what a word means when several kinds could parse it. Numbers add up, while
    // a second easing replaces the first.
    if (const std::optional<float> number = ParseNumber<float>(word))
        key.Numbers.push_back(*number);
    else if (word == "true" || word == "false")
        key.Numbers.push_back(word == "true" ? 1 : 0);
    else if (const std::optional<Color> color = Color::Parse(word))
        key.Numbers.insert(key.Numbers.end(), {color->r, color->g, color->b, color->a});
    else if (const std::optional<Ease> ease = ParseEnum<Ease>(word))
        key.Easing = *ease;
    else
        return false;
    return true;
}

AuthoredKey ParseKey(std::string_view text, const Fields& fields)
{
    const size_t colon = text.find(':');
    const std::optional<float> time = ParseNumber<float>(text.substr(0, colon));
    // Without a colon the whole text was parsed as the time, so a lone "0.5" gets a time and has
    // to be caught by the colon.
    if (colon == std::string_view::npos || !time)
        fields.Fail(fmt::format("expected \"time: value\", not \"{}\"", text));
    AuthoredKey key;
    key.Time = *time;
    for (const std::string_view word : Words(text.substr(colon + 1))) {
        if (!AddWord(key, word))
            fields.Fail(fmt::format("\"{}\" is neither a value nor an easing", word));
    }
    return key;
}

} // namespace

std::vector<AuthoredKey> ReadKeys(Fields& fields)
{
    std::string text;
    fields.Scalar(text);
    std::vector<AuthoredKey> keys;
    for (const std::string& part : Split(text, ';')) {
        // Allows a semicolon after the last key.
        if (Trim(part).empty())
            continue;
        AuthoredKey key = ParseKey(Trim(part), fields);
        // Equal times pass, so a curve can jump. Curve::Evaluate searches by halves and depends on
        // this order.
        if (!keys.empty() && key.Time < keys.back().Time)
            fields.Fail("the keys are out of order");
        keys.push_back(std::move(key));
    }
    return keys;
}

} // namespace Engine
