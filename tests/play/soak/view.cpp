/*
 * Turns one look at the game, given as Json, into a View: tappable things become Targets, the
 * board becomes Cells, and Describe puts both in a line for error messages.
 */
#include "play/soak/view.h"

#include "engine/data/strings.h"

namespace {

Vec2 CenterOf(const Json& seen)
{
    // The rectangle is a corner and a size: 10, 20, 100, 40 has its centre at 60, 40.
    const auto number = [&rect = seen["rect"]](size_t index) { return static_cast<float>(rect[index].AsNumber()); };
    return {number(0) + number(2) / 2, number(1) + number(3) / 2};
}

} // namespace

View::View(const Json& look) : Screens(FromJsonTree<std::vector<std::string>>(look["screens"]))
{
    for (const Json& object : look["objects"].AsList()) {
        // "Menu/Top/AdButton" is filed as "AdButton". A path without a slash stays whole, since
        // npos plus 1 wraps to 0.
        const std::string& path = object["path"].AsText();
        if (!path.starts_with("Board/") && object["tappable"].AsBool() && object["text"].AsText().empty())
            Targets.emplace(path.substr(path.rfind('/') + 1), CenterOf(object));
    }
    if (!look["board"].IsList())
        return;
    for (const Json& cell : look["board"].AsList()) {
        Cells.push_back({CenterOf(cell), static_cast<int>(cell["digit"].AsInteger()),
                         cell["state"].AsText().starts_with("Normal"), cell["notes"]});
    }
}

std::string View::Describe() const
{
    std::string text = "Screens: " + Join(Screens, ", ") + ". Tappable:";
    for (const auto& [name, point] : Targets)
        text += " " + name;
    text += ". Board: ";
    for (const Cell& cell : Cells)
        text += std::to_string(cell.Digit);
    return text;
}
