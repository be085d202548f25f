/*
 * Picks one entry of a configured list of games by position and returns its name or link, fetching
 * the setting again for each call.
 */
#include "foundation/essentials/macros.h"

#include "platform/settings.h"

#include <vector>

namespace Macros {
namespace {

struct OtherGame {
    std::string Name;
    std::string Link;

    void Describe(Fields& fields) { fields("name", Name)("link", Link); }
};

OtherGame GameAt(int index)
{
    const auto games = Platform::Settings::Current().Get<std::vector<OtherGame>>("more_games");
    // The bounds are tested before the element is touched, so -1 or an index equal to the size
    // gives two empty strings.
    return index >= 0 && index < std::ssize(games) ? games[index] : OtherGame{};
}

} // namespace

std::string GetGameName(int index)
{
    return GameAt(index).Name;
}

std::string GetGameLink(int index)
{
    return GameAt(index).Link;
}

} // namespace Macros
