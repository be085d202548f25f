/*
 * Gathers the faults in what a player shows at one moment, in two passes over a single snapshot of
 * its objects. The first pass judges each object by its own text. The second narrows the snapshot
 * to the controls of the front screen, then measures them against the area and against one
 * another. Both geometry helpers allow the same slack, so edges that merely touch or were rounded
 * outwards do not count.
 */
#include "play/sweep/flaws.h"

#include "play/game_player.h"

#include <fmt/format.h>

namespace {

constexpr float SmallestTarget = 48;
/// In pixels: edges are rounded.
constexpr float Slack = 1.01f;

// An edge may stick out by one whole pixel: with the outer edge at 0, an inner edge at -1 still
// passes and one at -2 does not.
bool Holds(const Rect& outer, const Rect& inner)
{
    return inner.x > outer.x - Slack && inner.x + inner.width < outer.x + outer.width + Slack &&
           inner.y > outer.y - Slack && inner.y + inner.height < outer.y + outer.height + Slack;
}

// The shared part must exceed the slack both ways. Spans 0 to 50 and 49 to 99 share 1 pixel and
// pass as neighbours; from 48 they share 2. Spans that are apart give a negative number.
bool Overlap(const Rect& a, const Rect& b)
{
    return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > Slack &&
           std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > Slack;
}

/// Whether a list has moved it partly out of sight, as lists may.
bool IsScrolledAway(const SeenObject& object, const std::vector<SeenObject>& all)
{
    // The added slash keeps a path from matching a sibling whose name merely begins the same way.
    return std::ranges::any_of(all, [&](const SeenObject& list) {
        return !list.Control && object.Path.starts_with(list.Path + "/") && !Holds(list.Bounds, object.Bounds);
    });
}

/// A backdrop that takes taps is meant to lie under the rest.
std::vector<SeenObject> TargetsOfTopScreen(const std::vector<std::string>& screens, const std::vector<SeenObject>& all)
{
    if (screens.empty())
        return {};
    std::vector<SeenObject> shown;
    for (const SeenObject& object : all) {
        if (object.Path.find(screens.front()) == std::string::npos)
            continue;
        // A message over a message has the same paths.
        if (screens.front() == Screen::Message && !shown.empty() && object.Path == shown.front().Path)
            shown.clear();
        shown.push_back(object);
    }
    // Filtering waits until the loop is done, because the first object kept, control or not, marks
    // where another message starts.
    std::erase_if(shown, [&](const SeenObject& object) {
        return !object.Control || object.Path.ends_with("/Backdrop") || IsScrolledAway(object, all);
    });
    return shown;
}

} // namespace

std::vector<std::string> FindFlaws(Player& player, const Rect& area)
{
    std::vector<std::string> flaws;
    const auto report = [&](bool isFlawed, const SeenObject& object, std::string_view flaw) {
        const auto [x, y, width, height] = object.Bounds;
        if (isFlawed)
            flaws.push_back(fmt::format("{} \"{}\" ({:.0f}x{:.0f} at {:.0f},{:.0f}) {}", object.Path, object.Text,
                                        width, height, x, y, flaw));
    };

    const std::vector<SeenObject> all = player.Objects();
    for (const SeenObject& object : all) {
        report(object.Overflow, object, "overflows");
        report(object.MissingGlyph, object, "lacks a glyph");
        report(object.Text.find_first_of("[{<") != std::string::npos, object, "shows a key, a placeholder or markup");
    }

    const std::vector<SeenObject> targets = TargetsOfTopScreen(player.Screens(), all);
    // Each pair is compared once, and the earlier of the two is reported as lying under the later.
    for (auto target = targets.begin(); target != targets.end(); ++target) {
        report(std::min(target->Bounds.width, target->Bounds.height) < SmallestTarget, *target, "is too small");
        report(!Holds(area, target->Bounds), *target, "is out of the column of screens or under the banner");
        report(!target->Tappable, *target, "is covered");
        for (auto other = std::next(target); other != targets.end(); ++other)
            report(Overlap(target->Bounds, other->Bounds), *target, "is under " + other->Path);
    }
    return flaws;
}
