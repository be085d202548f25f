// A monkey plays from the first launch on. A test's number is its seed, and the short form is the start of the long
// one.

#include "play/soak/ledger.h"
#include "play/soak/monkey.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

constexpr int ActionsPerRound = 500;

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, BreaksNothingAndAddsUp)
{
    GamePlayer player;
    Ledger ledger(player);
    Monkey monkey(player, GetParam(), player.RemoteOptions(Ledger::RemoteValues()));
    monkey.Inspect = [&] { ledger.CheckHints(); };
    monkey.OnClockSet = [&] { ledger.AllowGifts(); };

    for (int round = 0; round < (IsSoaking() ? 4 : 1); ++round) {
        monkey.Play(ActionsPerRound);
        ledger.CheckResults();
    }
    fmt::print("{} actions, {} wins, {} losses, {} hints used, {} ads for hints\n", monkey.Actions(), ledger.Wins(),
               ledger.Losses(), ledger.HintsUsed(), ledger.AdsForHints());
}

INSTANTIATE_TEST_SUITE_P(Soak, RandomPlay, testing::Range(0, IsSoaking() ? 100 : 1));

} // namespace
