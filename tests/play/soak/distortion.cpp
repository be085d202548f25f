/*
 * Spoils a sound JSON value, drawing each choice from the caller's Dice. Both entry points walk
 * the tree through MapChildren, which builds a new list or object and hands back any other value
 * unchanged. WithWrongKinds follows a single path down and replaces what it ends on, while Wild
 * visits the children of lists and objects and may change many leaves.
 */
#include "play/soak/distortion.h"

namespace {

using Change = std::function<Json(const Json&)>;

Json MapChildren(const Json& value, const Change& change)
{
    if (value.IsList()) {
        Json::List items;
        std::ranges::transform(value.AsList(), std::back_inserter(items), change);
        return items;
    }
    if (!value.IsObject())
        return value;
    Json::Members members;
    for (const auto& [name, member] : value.AsObject())
        members.emplace_back(name, change(member));
    return members;
}

size_t CountChildren(const Json& value)
{
    return value.IsList() ? value.AsList().size() : value.IsObject() ? value.AsObject().size() : 0;
}

/// Leaves a long list alone more often than not. One wild cell has a saved game thrown out, with all else that is wild
/// in it.
Json Wild(const Json& value, Dice& dice, int odds)
{
    constexpr int64_t Integers[] = {-1, -1, 0, 0, 7, 99, 100'000, 1'000'000'000, INT32_MAX, INT32_MAX, INT32_MIN};
    constexpr int64_t Dates[] = {-1, 1, 3'155'378'975'999'999'999, 3'155'378'112'000'000'000, INT64_MAX, INT64_MIN};
    constexpr double Fractions[] = {-1.0, 1e-30, 1e9, 3e38, -3e38};
    const std::string texts[] = {"", "{0}{9}{", "<color=<b>", "../../x", ",,;", "\u202e\u0001", std::string(5000, 'W')};

    if (value.IsList() && CountChildren(value) > 0 && dice.Percent(5)) {
        Json::List items = value.AsList();
        // Four items become anything from none to eight, and those added are copies of the first,
        // which is why the list may not be empty.
        items.resize(dice.Below(2 * std::ssize(items) + 1), value[0]);
        return items;
    }
    if (value.IsList() && CountChildren(value) > 8 && dice.Percent(90))
        return value;
    if (value.IsList() || value.IsObject())
        return MapChildren(value, [&](const Json& child) { return Wild(child, dice, odds); });
    if (value.IsNull() || !dice.Percent(odds))
        return value;
    if (value.IsBool())
        return !value.AsBool();
    // An integer beyond 32 bits is treated as a date and gets an extreme date in return.
    if (value.IsInteger())
        return value.AsInteger() > INT32_MAX ? dice.Pick(Dates) : dice.Pick(Integers);
    return value.IsText() ? Json(dice.Pick(texts)) : Json(dice.Pick(Fractions));
}

} // namespace

Json WithWrongKinds(const Json& sound, Dice& dice)
{
    const Json strangers[] = {{}, true, 3, 0.5, "3", Json::List{Json{}, 1}, Json::Object({{"keys", 1}})};
    if (CountChildren(sound) == 0 || dice.Percent(10))
        return dice.Pick(strangers);
    // Counts down over the children: a draw of 1 picks the second. After that it is negative and
    // matches no other.
    int untilChosen = dice.Below(CountChildren(sound));
    return MapChildren(sound,
                       [&](const Json& child) { return untilChosen-- == 0 ? WithWrongKinds(child, dice) : child; });
}

Json WithWildValues(const Json& sound, Dice& dice)
{
    constexpr int Odds[] = {10, 30, 100};
    // A lone number would mostly come through untouched at low odds, so small values are always
    // changed.
    return Wild(sound, dice, CountChildren(sound) < 3 ? 100 : dice.Pick(Odds));
}
