/*
 * Tallies the game's analytics events by name, works out from them what the hint balance, the
 * games played and the wins should be, and throws where a saved record says otherwise. CheckHints
 * takes in the new events and compares the balance. CheckResults runs it first, then holds the
 * saved counters and the solved reports against the same tally. The hint sums rest on the
 * constants that RemoteValues hands to the game, so a launch with other values would not add up.
 */
#include "play/soak/ledger.h"

#include "model/puzzle/puzzle_enums.h"

#include <fmt/format.h>

namespace {

constexpr int StartingHints = 3;
constexpr int HintsPerAd = 2;
/// Collecting the gift is not announced. No other gain, even one paid twice, is of this size.
constexpr int HintsPerGift = 5;

void Compare(std::string_view what, int64_t saved, int64_t announced)
{
    if (saved != announced)
        throw std::runtime_error(fmt::format("{}: {} saved, but {} by the events", what, saved, announced));
}

int64_t CountSolved(const Json& statistics)
{
    const Json solved = static_cast<int>(Brevanto::Sudoku::PuzzleProgressState::Solved);
    const auto isSolved = [&](const Json& report) { return report["ProgressState"] == solved; };
    return statistics.IsNull() ? 0 : std::ranges::count_if(statistics["ReportList"].AsList(), isSolved);
}

} // namespace

// A win and a mission pay one hint each as shipped. The offers come more often than they would.
Json::Members Ledger::RemoteValues()
{
    const Json extraHints = Json::Object({{"is_available", true}, {"hints_offered", HintsPerAd}, {"show_interval", 3}});
    return {{"r_starting_hints", std::to_string(StartingHints)},
            {"r_ad_hint_received", std::to_string(HintsPerAd)},
            {"r_gift_reward_hints", std::to_string(HintsPerGift)},
            {"r_extra_hints", extraHints.Dump()}};
}

void Ledger::CheckHints()
{
    for (const Json& event : Player_.Events("analytics")) {
        ++Heard_[event["name"].AsText()];
        // The parameters tell one day from another: a second win with the same ones is counted in
        // Heard_, but adds nothing to the set and so no hint.
        if (event["name"] == "Daily_Puzzle_Solved")
            DaysWon_.insert(event["params"].Dump());
    }
    const Json saved = Player_.Record("hint_data")["_GlobalHints"];
    // The events above are counted even when there is no balance to compare yet.
    if (saved.IsNull())
        return;

    const int64_t won =
        Heard_["Random_Puzzle_Solved"] + Heard_["Random_Puzzle_Solved_With_Mission"] + std::ssize(DaysWon_);
    // Two random wins, one paid daily win, one ad and one hint used make 3 + 3 + 2 - 1 = 7.
    const int64_t expected = StartingHints + won + AdsForHints() * HintsPerAd + Gifts_ * HintsPerGift - HintsUsed();
    // The allowance is touched only once the surplus is exactly a gift, so ordinary checks use
    // none of it. A gift stays in Gifts_ for all later sums.
    if (saved.AsInteger() == expected + HintsPerGift && GiftsAllowed_-- > 0)
        ++Gifts_;
    else
        Compare("Hints", saved.AsInteger(), expected);
}

void Ledger::CheckResults()
{
    CheckHints();
    Compare("Games", Player_.Counter("_TotalGames"), Wins() + Losses());
    Compare("Random wins", Player_.Counter("_TotalWinsRandom"), Heard_["Random_Puzzle_Solved"]);
    Compare("Daily wins", Player_.Counter("_TotalWinsDaily"), Heard_["Daily_Puzzle_Solved"]);
    Compare("Solved daily reports", CountSolved(Player_.Record("daily")["_Statistics"]), Heard_["Daily_Puzzle_Solved"]);

    int64_t solved = 0;
    // With no list saved the sum stays 0, which agrees only with no random win announced.
    if (const Json levels = Player_.Record("random")["_Statistics"]["values"]; levels.IsList()) {
        for (const Json& level : levels.AsList())
            solved += CountSolved(level);
    }
    Compare("Solved random reports", solved, Heard_["Random_Puzzle_Solved"]);
}
