// Signals, and listeners that come and go.

#include "engine/core/signal.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// One signal is raised twice while its listeners disconnect, connect and die, and the order of
// what was heard shows who was still called.
TEST(Signal, ListenersEndWithTheirOwnerAndMayChangeTheListWhileItIsRaised)
{
    Signal<int> signal;
    std::vector<std::string> heard;
    Referable first;
    Referable second;
    auto third = std::make_unique<Referable>();
    signal.Connect(first, [&](int) {
        heard.emplace_back("first");
        signal.Disconnect(first);
        signal.Disconnect(second);
        signal.Connect(first, [&](int) { heard.emplace_back("late"); });
    });
    signal.Connect(second, [&](int) { heard.emplace_back("second"); });
    signal.Connect(*third, [&](int) { heard.emplace_back("third"); });

    // "second" is dropped before its turn, and "late", though connected during this raise, must
    // wait for the next one.
    signal.Raise(1);
    third.reset();
    signal.Raise(2);

    EXPECT_THAT(heard, ElementsAre("first", "third", "late"));
}

} // namespace
