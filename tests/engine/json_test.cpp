// Records to JSON and back.

#include "engine/data/json.h"
#include "engine/data/ticks.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

// The initial note is not empty, so a test can tell a field that was left alone from one that was
// cleared.
struct Move {
    uint8_t Cell = 0;
    std::optional<std::string> Note = "none";

    void Describe(Fields& fields) { fields("Cell", Cell)("Note", Note); }
};

struct Game {
    std::string Name = "fresh";
    Ticks Start;
    float Speed = 1;
    bool Won = false;
    std::vector<Move> Moves{Move{}};
    std::map<std::string, int> Counts;

    void Describe(Fields& fields)
    {
        fields("Name", Name)("Start", Start)("Speed", Speed)("Won", Won)("Moves", Moves)("Counts", Counts);
    }
};

TEST(Json, RecordsRoundTripExactlyInDeclaredOrder)
{
    // `Start` is above 2^53, where a double would lose the final 1. `Note` keeps null apart from
    // an empty text, and 0.1 must not grow the extra digits of a float's exact value.
    const std::string text = R"({"Name":"a\"\\\n\u0001é[","Start":638769393300000001,"Speed":0.1,"Won":true,)"
                             R"("Moves":[{"Cell":80,"Note":null},{"Cell":0,"Note":""}],"Counts":{"a":-1,"b":2}})";
    EXPECT_EQ(ToJson(FromJson<Game>(text)), text);
    EXPECT_EQ(Json::Parse(text).Dump(), text);
}

TEST(Json, AbsentNullAndUnknownKeysLeaveInitialValues)
{
    EXPECT_EQ(ToJson(FromJson<Game>(R"({"Name":null,"Moves":null,"Counts":null,"Other":[{},[]]})")), ToJson(Game{}));
}

TEST(Json, AnyValidSpellingIsRead)
{
    // The text begins with a byte order mark. `Won` occurs twice and the later one counts, an
    // escape in a key is decoded, 2.0 and 1e2 pass as whole numbers, and the empty `Moves`
    // replaces the initial entry.
    Game game = FromJson<Game>("\xEF\xBB\xBF\n"
                               R"({ "Won" : false, "Other": [ "]}\\", {"a:,": "\"{"} ], "N\u0061me" : "x,y",
                                          "Moves": [ ], "Counts": { "a" : 2.0 , "" : 1e2 }, "Won": true } )");
    EXPECT_EQ(ToJson(game), R"({"Name":"x,y","Start":0,"Speed":1.0,"Won":true,"Moves":[],"Counts":{"":100,"a":2}})");
}

TEST(Json, WhatIsWrittenAlwaysParses)
{
    // The name holds a cut-off sequence and an encoded surrogate, which are replaced byte by byte.
    // NaN has no JSON form, and the field comes back as the initial 1.
    Game game{.Name = "\xC3(\xED\xA0\x80", .Speed = std::numeric_limits<float>::quiet_NaN()};
    const Game read = FromJson<Game>(ToJson(game));
    EXPECT_EQ(read.Name, "\uFFFD(\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(read.Speed, 1);

    game.Speed = std::numeric_limits<float>::max();
    EXPECT_EQ(FromJson<Game>(ToJson(game)).Speed, game.Speed);
}

TEST(Json, BadInputSaysWhere)
{
    // Bytes are counted from 1, so the stray `x` is at 14. 256 is one more than a `uint8_t` holds,
    // and 2^64 - 1 is whole but too large for `Start`. The 100,000 brackets must end in an error,
    // not in an exhausted stack.
    const std::pair<std::string, std::string> cases[] = {
        {"", "not valid JSON"},
        {R"({"Won":true} x)", "not valid JSON at byte 14"},
        {std::string(100'000, '['), "nested too deeply"},
        {R"({"Other":[1,x]})", "not valid JSON"},
        {"[]", "expected an object"},
        {R"({"Moves":{}})", "Moves: expected a list"},
        {R"({"Moves":[{},{"Cell":256}]})", "Moves[1].Cell: the number is out of range"},
        {R"({"Start":1.5})", "Start: expected a whole number"},
        {R"({"Start":18446744073709551615})", "Start: expected a whole number"},
        {R"({"Speed":1e300})", "Speed: the number is out of range"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { FromJson<Game>(text); }, testing::ThrowsMessage<RecordError>(testing::HasSubstr(message)));
}

} // namespace
