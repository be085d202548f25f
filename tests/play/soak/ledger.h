// An account of wins, losses and hints, kept from what the game announces and held against what it saves.

#pragma once

#include "play/game_player.h"

#include <map>
#include <set>

/// For a player who starts with no saves. A check throws when the two disagree.
class Ledger {
public:
    explicit Ledger(GamePlayer& player) : Player_(player) {}

    /// The game must be launched with these.
    static Json::Members RemoteValues();

    /// Takes the events. It is cheap, and does not disturb the game.
    void CheckHints();
    /// Takes the game to the background and back.
    void CheckResults();
    /// A new day may have come, and another may follow at the next midnight.
    void AllowGifts() { GiftsAllowed_ = 2; }

    int64_t Wins() { return Heard_["Random_Puzzle_Solved"] + Heard_["Daily_Puzzle_Solved"]; }
    int64_t Losses() { return Heard_["Random_Puzzle_Lost"] + Heard_["Daily_Puzzle_Lost"]; }
    int64_t HintsUsed() { return Heard_["Used_hint_random"] + Heard_["Used_hint_daily"]; }
    int64_t AdsForHints() { return Heard_["Hint_for_ad_random"] + Heard_["Hint_for_ad_daily"]; }

private:
    GamePlayer& Player_;
    std::map<std::string, int64_t> Heard_;
    /// A day pays for its first win only.
    std::set<std::string> DaysWon_;
    int64_t Gifts_ = 0;
    int GiftsAllowed_ = 1;
};
