// The driver's own requests and answers.

#include "engine/data/files.h"
#include "support/player.h"
#include "support/test_data.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> OnThePanel()
{
    return {"--template", TestData("driver/panel")};
}

TEST(Driver, SeesAndWorksWhatAPlayerWould)
{
    Player player(OnThePanel());
    EXPECT_EQ(player.TextOf("Open"), "Open");
    EXPECT_EQ(player.Find("Open")->Bounds, (Rect{20, 20, 500, 60}));
    EXPECT_FALSE(player.Find("Off")->Tappable);
    for (const char* hidden : {"Buried", "Last", "Note"})
        EXPECT_FALSE(player.Find(hidden)) << hidden;

    player.TapText("Open");
    EXPECT_TRUE(player.Find("Note").value().Overflow);

    player.Tap("Field");
    player.Send("type", {{"text", "Olá"}});
    EXPECT_EQ(player.TextOf("Field"), "Olá");

    // `Last` could not be found at the start. Dragging 280 units upwards scrolls it into view, so
    // that the tap has something to hit.
    player.Drag({270, 480}, {270, 200});
    player.Tap("Last");

    player.Send("resize", {{"width", 1080}, {"height", 1920}});
    // The layout must scale with the display: 20, 20, 500, 60 become 40, 40, 1000, 120.
    EXPECT_EQ(player.Find("Open")->Bounds, (Rect{40, 40, 1000, 120}));

    player.Tap("Broken");
    EXPECT_THAT(player.TakeErrors(), ElementsAre(HasSubstr("Explode")));
}

TEST(Driver, PaintsOnlyFramesThatChange)
{
    Player player(OnThePanel(), Player::Painting::EveryFrame);
    player.Wait(1);
    const Json frames = player.Send("frames");
    EXPECT_EQ(frames["count"].AsInteger(), 60);
    // One second makes 60 frames, but nothing moves after the first, so only that one is painted.
    EXPECT_EQ(frames["painted"].AsInteger(), 1);
    EXPECT_GT(frames["cpu_max_ms"].AsNumber(), 0);

    player.Shot(player.Temp.Path / "before.png");
    player.Tap("Open");
    player.Wait(1);
    player.Shot(player.Temp.Path / "after.png");
    EXPECT_GT(player.Send("frames")["painted"].AsInteger(), 1);
    EXPECT_NE(ReadFile(player.Temp.Path / "before.png"), ReadFile(player.Temp.Path / "after.png"));
}

TEST(Driver, KeepsRecordsAcrossARestart)
{
    Player player(OnThePanel());
    // The number is odd and far beyond 2^53, so a trip through a double would change its last
    // digits. The comparison after the restart therefore also proves that integers are kept
    // exactly.
    const Json record = Json::Object({{"Start", 638769393300000001}});
    EXPECT_TRUE(player.Record("notes").IsNull());
    player.PutRecord("notes", record);
    player.Restart();
    EXPECT_EQ(player.Record("notes"), record);

    // Even a wait of no time begins the run, and from then on a record can no longer be put.
    player.Wait(0);
    EXPECT_THROW(player.PutRecord("notes", record), std::runtime_error);
}

TEST(Driver, AnswersAMalformedRequestWithAnErrorAndGoesOn)
{
    const TempFolder temp;
    // A bare child process takes the lines just as written, malformed ones included. The folder is
    // declared first so that it is destroyed after the driver that keeps its data there.
    ChildProcess driver(
        {ProgramPath("ploventa-drive"), "--data-dir", temp.Path, "--template", TestData("driver/panel")});
    for (const char* request : {
             "",
             "wait",
             "[]",
             "\xFF{",
             R"({"do":7})",
             R"({"do":"dance"})",
             R"({"do":"wait"})",
             R"({"do":"wait","seconds":-1})",
             R"({"do":"wait","seconds":1e300})",
             R"({"do":"tap","x":"1","y":2})",
             R"({"do":"drag","from":[1],"to":[1,2]})",
             R"({"do":"type","text":"a"})",
             R"({"do":"clock","now":"soon"})",
             R"({"do":"record","name":"../outside"})",
             R"({"do":"shot","file":"/no/such/folder/a.png"})",
             R"({"do":"resize","width":0,"height":960})",
             R"({"do":"ads","banner":"yes"})",
             R"({"do":"focus"})",
         }) {
        driver.WriteLine(request);
        // One answer is read per request, and `value()` throws if the driver has ended instead of
        // answering, so a crash shows at the request that caused it.
        const Json answer = Json::Parse(driver.ReadLine().value());
        EXPECT_FALSE(answer["ok"].AsBool()) << request;
        EXPECT_TRUE(answer["error"].IsText()) << request;
    }
    EXPECT_EQ(driver.Wait(), 0);
}

} // namespace
