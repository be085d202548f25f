/*
 * Rewrites a markup tree into a new one with conditions settled, repeats unrolled and parameters
 * filled in. Both entry points start at SubstituteElement, which sends each part, in order, to
 * AddAttribute or AddElement; AddElement comes back to it, directly or by way of AddRepeated. The
 * Parameters pointer goes down with the recursion, and null means that a dollar sign is plain
 * text. A repeat passes a real map to its children even inside an asset.
 */
#include "engine/assets/substitution.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <utility>

inline namespace Engine {
namespace {

/// Takes "name" or "{name}" off the front of `text`.
std::string_view TakeParameterName(std::string_view& text, const Markup& place)
{
    // Braces let a name touch the text after it: "{n}px" gives "n" and leaves "px", where a bare
    // "npx" would be one name.
    if (text.starts_with('{')) {
        const size_t close = text.find('}');
        if (close == std::string_view::npos)
            place.Fail("\"${\" is never closed");
        const std::string_view name = text.substr(1, close - 1);
        text.remove_prefix(close + 1);
        return name;
    }
    // The lambda takes unsigned char because std::isalnum is undefined for negative values. When
    // no name character follows, the name is empty and the caller looks that up like any other.
    const auto end = std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
    const std::string_view name(text.begin(), end);
    text.remove_prefix(name.size());
    return name;
}

/// `parameters` is null where a dollar sign is only a dollar sign.
std::string TextOf(const Markup& place, const Parameters* parameters)
{
    return parameters ? SubstituteText(place, *parameters) : place.Text;
}

// An absent condition does not count against the element. Parameters are filled in before the
// test, and only empty text and "false" are untrue, so "0" keeps an element with "if".
bool IsKept(const Markup& element, const Parameters* parameters)
{
    const auto holds = [&](const Markup& condition) {
        const std::string value = TextOf(condition, parameters);
        return !value.empty() && value != "false";
    };
    const Markup* wanted = element.Attribute("if");
    const Markup* unwanted = element.Attribute("unless");
    return (!wanted || holds(*wanted)) && (!unwanted || !holds(*unwanted));
}

bool IsCondition(const Markup& attribute)
{
    return attribute.Name == "if" || attribute.Name == "unless";
}

Markup SubstituteElement(const Markup& element, const Parameters* parameters);
void AddElement(Markup& parent, const Markup& element, const Parameters* parameters);

/// The parameters of each round of a <repeat>.
std::vector<Parameters> RoundsOf(const Markup& repeat, const Parameters* outer)
{
    // The first attribute that is no condition sets the number of rounds, and later ones must have
    // as many words. "1 2" for n and "a b" for c give the rounds n=1, c=a and n=2, c=b. Without
    // such an attribute there are no rounds.
    std::vector<Parameters> rounds;
    bool first = true;
    for (const Markup& attribute : repeat.Parts) {
        if (!attribute.IsAttribute || IsCondition(attribute))
            continue;
        // Filled in from the outer parameters, not from the round being built, so attributes of
        // one repeat cannot refer to each other.
        const std::string text = TextOf(attribute, outer);
        const std::vector<std::string_view> words = Words(text);
        // Each round starts as a copy of the outer parameters, so a nested repeat still sees them
        // and its own names hide equal ones.
        if (std::exchange(first, false))
            rounds.assign(words.size(), outer ? *outer : Parameters());
        if (words.size() != rounds.size())
            attribute.Fail(fmt::format("\"{}\" has {} words, not {}", attribute.Name, words.size(), rounds.size()));
        for (size_t round = 0; round < rounds.size(); ++round)
            rounds[round][attribute.Name] = words[round];
    }
    return rounds;
}

// The children land directly in `parent`, one whole round after another; the repeat itself leaves
// no element behind.
void AddRepeated(Markup& parent, const Markup& repeat, const Parameters* outer)
{
    for (const Parameters& round : RoundsOf(repeat, outer)) {
        for (const Markup& part : repeat.Parts) {
            if (!part.IsAttribute)
                AddElement(parent, part, &round);
        }
    }
}

void AddElement(Markup& parent, const Markup& element, const Parameters* parameters)
{
    // Tested before anything inside is substituted, so a dropped element cannot fail over an
    // unknown parameter. A repeat's own condition is tested once, without the names of its rounds.
    if (!IsKept(element, parameters))
        return;
    if (element.Name == "repeat")
        AddRepeated(parent, element, parameters);
    else
        parent.Parts.push_back(SubstituteElement(element, parameters));
}

void AddAttribute(Markup& parent, const Markup& attribute, const Parameters* parameters)
{
    if (IsCondition(attribute))
        return;
    Markup result = attribute.Bare();
    result.Text = TextOf(attribute, parameters);
    // An empty parameter leaves a field at its default. A <use> hands it on, to stand in for another default.
    if (!result.Text.empty() || attribute.Text.empty() || parent.Name == "use")
        parent.Parts.push_back(std::move(result));
}

Markup SubstituteElement(const Markup& element, const Parameters* parameters)
{
    Markup result = element.Bare();
    result.Text = TextOf(element, parameters);
    result.Parts.reserve(element.Parts.size());
    for (const Markup& part : element.Parts)
        (part.IsAttribute ? AddAttribute : AddElement)(result, part, parameters);
    // Done after the parts, so that the key is already filled in: an entry whose key is "$id",
    // with id "hp", becomes an element named "hp".
    if (result.Name == "entry" && result.Attribute("key"))
        result.Name = result.Take("key");
    return result;
}

} // namespace

std::string SubstituteText(const Markup& place, const Parameters& parameters)
{
    // Values go straight to the result and are not scanned again, so a dollar sign within a value
    // stays as it is. With a = "Tea", "$a costs $$5" becomes "Tea costs $5".
    std::string result;
    std::string_view rest = place.Text;
    for (size_t sign = rest.find('$'); sign != std::string_view::npos; sign = rest.find('$')) {
        result += rest.substr(0, sign);
        rest.remove_prefix(sign + 1);
        if (rest.starts_with('$')) {
            result += '$';
            rest.remove_prefix(1);
            continue;
        }
        const std::string_view name = TakeParameterName(rest, place);
        const auto found = parameters.find(name);
        if (found == parameters.end())
            place.Fail(fmt::format("unknown parameter \"{}\"", name));
        result += found->second;
    }
    result += rest;
    return result;
}

Markup Substitute(const Markup& element, const Parameters& parameters)
{
    return SubstituteElement(element, &parameters);
}

Markup SubstituteAsset(const Markup& element)
{
    return SubstituteElement(element, nullptr);
}

} // namespace Engine
