// The toolbox's containers, and its operations on lists and sequences.

#include "engine/data/json.h"
#include "foundation/essentials/enumerable_extensions.h"
#include "foundation/essentials/list_extensions.h"
#include "foundation/essentials/small_list.h"
#include "foundation/essentials/string_extensions.h"
#include "foundation/essentials/uqueue.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

using namespace Quorrel::Essentials;
using namespace IEnumerableExtensions;
using testing::ElementsAre;

// Containers and sequence helpers are fed small inputs, and their contents and order are compared
// afterwards. Re-adding a removed dictionary key puts it at the end, while assigning to a present
// one keeps its place. Many cases pin down what happens at the edges: absent values, empty
// containers, and changes made during or between passes.
TEST(UDictionary, KeepsInsertionOrderAndACopyStandsAlone)
{
    UDictionary<std::string, int> source{{"c", 1}, {"a", 2}, {"b", 3}};
    UDictionary<std::string, int> copy = source;
    copy.Remove("c");
    copy["c"] = 4;
    copy["a"] = 5;

    EXPECT_EQ(ToJson(source), R"({"keys":["c","a","b"],"values":[1,2,3]})");
    EXPECT_EQ(ToJson(copy), R"({"keys":["a","b","c"],"values":[5,3,4]})");
    EXPECT_EQ(copy.Find("d"), nullptr);
    EXPECT_THROW(copy.Add("a", 0), std::invalid_argument);
    EXPECT_EQ(copy.At("a"), 5);
    EXPECT_EQ(copy.Count(), 3);
}

TEST(SmallList, GrowsByDoublingAndShiftsAtBothEnds)
{
    SmallList<int> list;
    // Taking from an empty list gives the type's default value and does not throw.
    EXPECT_EQ(list.RemoveEnd(), 0);
    for (int item = 1; item <= 64; ++item)
        list.Add(item);
    EXPECT_EQ(list.Capacity(), 64);
    list.AddStart(100);
    // 64 items fill the list exactly; the next one doubles the room.
    EXPECT_EQ(list.Capacity(), 128);

    EXPECT_EQ(list.Remove(1), 1);
    EXPECT_EQ(list.RemoveStart(), 100);
    EXPECT_EQ(list.RemoveEnd(), 64);
    // The items 2 to 63 are left, 62 of them at indices 0 to 61. Index 62 lies just past the end
    // and reads as 0, not as a leftover item.
    EXPECT_EQ(std::tuple(list.First(), list.Last(), list.Count(), list[62]), std::tuple(2, 63, 62, 0));
    EXPECT_THROW(list.Insert(0, 63), std::out_of_range);
    list.Clear();
    EXPECT_FALSE(list.Contains(2));
}

TEST(UQueue, ARepeatedKeyMovesToTheBackUnlessItReplaces)
{
    // Without replacing, the old entry goes and the new one joins the back. With it, the value
    // changes where it stands.
    for (const auto& [replace, order] : {std::pair{false, "bcA"}, {true, "Abc"}}) {
        UQueue<char, std::string> queue;
        for (const char key : {'a', 'b', 'c'})
            queue.Enqueue(key, {key}, false);
        queue.Enqueue('a', "A", replace);

        std::string taken;
        // The fourth turn finds the queue empty and must add nothing to the text.
        for (int turn = 0; turn < 4; ++turn)
            taken += queue.Dequeue();
        EXPECT_EQ(taken, order);
    }
}

TEST(Sequences, AnswerAtOnce)
{
    const std::vector numbers{1, 2, 3};
    const auto isOdd = [](int number) { return number % 2 == 1; };
    EXPECT_EQ(Find(numbers, [](int number) { return number > 1; }), 2);
    // An absent value gives 0, which cannot be told apart from a 0 that was found.
    EXPECT_EQ(Find(numbers, 9), 0);
    EXPECT_EQ(std::tuple(Any(numbers, isOdd), All(numbers, isOdd), None(numbers, isOdd)),
              std::tuple(true, false, false));
    // The element comes first and the running result second: 10 - 1 - 2 - 3 = 4.
    EXPECT_EQ(Reduce(
                  numbers, [](int number, int left) { return left - number; }, 10),
              4);
    // This form also passes the position: 1 * 0 + 2 * 1 + 3 * 2 = 8.
    EXPECT_EQ(ListExtensions::Reduce(
                  numbers, [](int number, int sum, int at) { return sum + number * at; }, 0),
              8);
    EXPECT_THAT(MapFilter(numbers, isOdd, [](int number) { return number * 10; }), ElementsAre(10, 30));
    EXPECT_THAT(WithoutNull(std::vector<const int*>{nullptr, &numbers[1]}), ElementsAre(&numbers[1]));

    std::vector<int> positions;
    ForEach(numbers, [&](int, int position) { positions.push_back(position); });
    EXPECT_THAT(positions, ElementsAre(0, 1, 2));
    // The no-break space and the em space go as well, not only the ASCII ones.
    EXPECT_EQ(StringExtensions::RemoveWhitespace("a b\té\u00A0\u2003\n"), "abé");
}

TEST(Sequences, LazyOnesSeeTheSourceAsItIsAtEachPass)
{
    std::vector<std::string> words{"a1", "b1", "a2"};
    auto startingWithB = Filter(words, [](const std::string& word) { return word[0] == 'b'; });
    auto distinct = DistinctBy(words, [](const std::string& word) { return word[0]; });
    EXPECT_THAT(ToArray(startingWithB), ElementsAre("b1"));
    EXPECT_THAT(ToArray(distinct), ElementsAre("a1", "b1"));

    // Inserting may move the vector's storage, so a lazy sequence must look up the source anew on
    // each pass.
    words.insert(words.begin(), {"b0", "c0"});
    EXPECT_THAT(ToArray(startingWithB), ElementsAre("b0", "b1"));
    // The keys seen in the first pass are remembered, so "a" and "b" no longer count as new and
    // only "c0" is left.
    EXPECT_THAT(ToArray(distinct), ElementsAre("c0"));
}

TEST(Lists, ShuffleLeavesNothingInPlace)
{
    const Chance chance(5);
    // Starts at two, because a single element has no other place to go.
    for (int count = 2; count < 30; ++count) {
        std::vector<int> ordered(count);
        std::iota(ordered.begin(), ordered.end(), 0);
        std::vector<int> shuffled = ordered;
        ListExtensions::Shuffle(shuffled);
        EXPECT_TRUE(std::ranges::is_permutation(shuffled, ordered));
        EXPECT_THAT(shuffled, testing::Pointwise(testing::Ne(), ordered));
    }
}

TEST(Lists, AWalkSurvivesRemovalsAndSeesAdditions)
{
    // Each case: on visiting 'b', remove this element.
    for (const auto& [removed, visits] : {std::pair{'a', "abcdz"}, {'b', "abcdz"}, {'c', "abdz"}}) {
        std::string list = "abcd";
        std::string visited;
        // Removing "a" or "b" while visiting "b" shifts "c" forward, and the walk must not skip
        // it. A removed "c" is no longer visited, and the "z" appended during the last visit still
        // is.
        ListExtensions::ForEachRemovalSafe(list, [&, gone = removed](char element) {
            visited += element;
            if (element == 'b')
                std::erase(list, gone);
            if (element == 'd')
                list += 'z';
        });
        EXPECT_EQ(visited, visits);
    }
}

} // namespace
