// One `look`, in the terms in which the monkey thinks.

#pragma once

#include "play/game_player.h"

#include <map>

struct View {
    struct Cell {
        Vec2 Center;
        int Digit = 0;
        bool Given = false;
        Json Notes;

        bool Shows(const Cell& other) const { return Digit == other.Digit && Notes == other.Notes; }
    };

    explicit View(const Json& look);

    bool IsOn(std::string_view screen) const { return !Screens.empty() && Screens.front() == screen; }
    bool Offers(const std::string& name) const { return Targets.contains(name); }
    std::string Describe() const;

    /// Top first.
    std::vector<std::string> Screens;
    /// Where to tap for everything but cells that takes taps now, by the last name of its path.
    std::multimap<std::string, Vec2> Targets;
    /// Empty while no board shows.
    std::vector<Cell> Cells;
};
