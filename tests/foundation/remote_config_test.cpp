// Fetching and parsing remote values, and falling back on their defaults.

#include "engine/data/content.h"
#include "engine/data/files.h"
#include "foundation/config/remote_config_manager.h"
#include "support/loopback_server.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

#include <thread>

namespace Brevanto {
namespace {

using namespace std::chrono_literals;
using Config = RemoteConfigManager;

// Runs the remote configuration through one or more launches and reads the values back. `Start`
// stores the source in the settings, replaces the service and initialises the manager; running
// frames then lets the fetch finish and raises the update event, which the fixture counts. The
// manager's parse functions fill an argument, and `Read` turns that into a return value. A source
// may be a file path, a server's address or empty, and storage carries over between launches
// within a test.
template <typename T>
T Read(void (*accessor)(T&))
{
    T value{};
    accessor(value);
    return value;
}

struct RemoteConfigTest : SceneTest {
    RemoteConfigTest()
    {
        Config::OnRemoteConfigUpdated().Connect(Manager, [this] { ++Updates; });
    }

    /// Starts the service as a new run would.
    void Start(const std::string& source)
    {
        Updates = 0;
        // Neither the service nor the manager is told the source, so it has to be in the settings
        // before either starts.
        Device.Settings.Set("remote_config", source);
        // `emplace` destroys the old service before it builds the new one, so two never exist
        // together.
        Service.emplace();
        Manager.Initialize();
    }

    void StartAndSettle(const std::string& source)
    {
        Start(source);
        RunFrames(10);
        // One update is expected whether the fetch succeeds or fails.
        EXPECT_EQ(Updates, 1);
    }

    // The values go into a temporary file whose path serves as the source.
    void Apply(const Json::Members& values) { StartAndSettle(Device.Temp.Put("remote.json", Json(values).Dump())); }

    std::optional<Platform::JsonRemoteConfig> Service;
    Config& Manager = SceneObject::Create("Config").Add<Config>();
    int Updates = 0;
};

TEST_F(RemoteConfigTest, TheDefaultsHoldFromTheStart)
{
    Start("");
    // No frame has run yet, so what follows is readable before initialisation has finished.
    EXPECT_FALSE(Config::IsInitialized());
    EXPECT_EQ(Read(Config::ParseErrorLimit), 5);
    EXPECT_EQ(Read(Config::ParseCampaignScoreThreshold), "1.15;1.3;1.45");
    EXPECT_EQ(Read(Config::ParseAdsCascade).Rewarded, "adsrc,adsrc_alt");
    EXPECT_EQ(Read(Config::ParseGameDefaultSettings).Board_Animations, 1);
    // Writing the parsed record back must give the default text again, so a field that was lost or
    // renamed would show.
    EXPECT_EQ(ToJson(Read(Config::ParseLocalPush)), Config::GetDefaultValue("r_local_push"));
    EXPECT_EQ(ToJson(Read(Config::ParseMissions)), Config::GetDefaultValue("r_missions"));
    EXPECT_EQ(Read(Config::ParseExtraHints).availability_conditions.wins, 0);
    EXPECT_TRUE(Read(Config::ParseIDFA).ask_on_startup);
    // Keys are case-sensitive, and an unknown one gives an empty string.
    EXPECT_EQ(Config::GetDefaultValue("R_ERROR_LIMIT"), "");

    RunFrames(10);
    EXPECT_EQ(Updates, 1);
    EXPECT_TRUE(Config::IsInitialized());
}

TEST_F(RemoteConfigTest, ANumberKeepsItsLow32BitsOrFallsBack)
{
    // 4294967297 is 2^32 + 1, so its low 32 bits are 1; 2147483648 is 2^31, which as a signed
    // number is the minimum. Text that is no whole number, or that does not fit in 64 bits, gives
    // the default of 5.
    const std::pair<Json, int32_t> cases[] = {
        {"7", 7}, {8, 8},      {"4294967297", 1}, {"2147483648", INT32_MIN},   {"-1", -1},
        {"", 5},  {"many", 5}, {"2.5", 5},        {"99999999999999999999", 5}, {Json(), 5}};
    for (const auto& [value, expected] : cases) {
        Apply({{"r_error_limit", value}});
        EXPECT_EQ(Read(Config::ParseErrorLimit), expected) << value.Dump();
    }
}

TEST_F(RemoteConfigTest, ARecordReplacesTheDefaultOnlyWhenItParses)
{
    // A record may leave fields out, and "Other", which it does not know, is dropped.
    Apply({{"r_default_settings", R"({"Quick_Mark":false,"Other":1})"}, {"r_missions", R"({"show_interval":9})"}});
    EXPECT_EQ(ToJson(Read(Config::ParseDefaultSettings)),
              R"({"Quick_Mark":false,"Autocomplete":true,"Animated_Highlights":true})");
    EXPECT_FALSE(Read(Config::ParseMissions).is_available);

    // The last text starts with a valid 9 and then fails on a wrong type. The whole default must
    // come back, not a record that is half filled.
    for (const char* bad : {"", "{", "[]", "3", "null", R"({"show_interval":9,"use_close_button":"x"})"}) {
        Apply({{"r_missions", bad}});
        EXPECT_EQ(ToJson(Read(Config::ParseMissions)), Config::GetDefaultValue("r_missions")) << bad;
    }
}

TEST_F(RemoteConfigTest, ActivatedValuesOutliveTheRunAndEveryBadAnswer)
{
    ServedAnswer answer{.Body = R"({"r_error_limit":"3"})", .Delay = 30ms};
    // The server reads `answer` by reference, so assigning to it below changes what the next
    // launch receives.
    const LoopbackServer server([&answer](const ServedRequest&) { return answer; });
    StartAndSettle(server.Url());
    EXPECT_EQ(Read(Config::ParseErrorLimit), 3);

    // It carries a different value, so a bad answer that was accepted would read 4.
    const std::string other = R"({"r_error_limit":"4"})";
    for (const ServedAnswer& bad : {ServedAnswer{.Status = 500, .Body = other},
                                    {.Body = "<html>"},
                                    {.Body = "[]"},
                                    {.Body = other, .Truncated = true}}) {
        answer = bad;
        StartAndSettle(server.Url());
        EXPECT_EQ(Read(Config::ParseErrorLimit), 3) << bad.Body;
    }
    StartAndSettle(Device.Temp.Path / "missing.json");
    EXPECT_EQ(Read(Config::ParseErrorLimit), 3);

    // With no source the value kept from earlier launches is not used either.
    StartAndSettle("");
    EXPECT_EQ(Read(Config::ParseErrorLimit), 5);

    // The server still sends the truncated answer, so with the stored copy damaged the defaults
    // are all that is left.
    Device.Storage.Write("remote_config.json", "damaged");
    StartAndSettle(server.Url());
    EXPECT_EQ(Read(Config::ParseErrorLimit), 5);
}

TEST_F(RemoteConfigTest, FramesGoOnWhileTheServerIsSilent)
{
    const LoopbackServer server([](const ServedRequest&) { return ServedAnswer::Never(); });
    const Platform::QtHttp http;
    Start(server.Url());
    // Frames run until the request has arrived, and the short sleep gives the server's thread time
    // to receive it.
    while (server.Requests().empty()) {
        Loop.RunFrame(0.01f);
        std::this_thread::sleep_for(1ms);
    }
    Loop.RunFrame(0.01f);
    EXPECT_EQ(Updates, 0);
    EXPECT_EQ(Read(Config::ParseErrorLimit), 5);
}

TEST_F(RemoteConfigTest, TheDevelopmentOperationsReadTheDefaultsFile)
{
    std::map<std::string, std::string> defaults;
    // No file has been named yet, so there is nothing to read.
    EXPECT_FALSE(Manager.ProcessDefaultValues(defaults));

    const ContentOverlay overlay(Device.Temp.Path);
    Device.Temp.Put("defaults.json", "{\n  \"r_first\": \"a:b\",\n  \"r_Last\": \"2\"\n}");
    Manager.remoteConfigDefaultValuesJSON = "defaults.json";
    EXPECT_TRUE(Manager.ProcessDefaultValues(defaults));
    // The value keeps its quotes, and the colon inside it does not split it.
    EXPECT_EQ(defaults.at("r_first"), "\"a:b\"");
    EXPECT_FALSE(Manager.ProcessDefaultValues(defaults)) << "the keys are there already";

    const std::filesystem::path workingFolder = std::filesystem::current_path();
    // `PrintVariables` writes to the working folder, so the test moves there and back again for
    // the tests that follow.
    std::filesystem::current_path(Device.Temp.Path);
    Manager.PrintVariables(true, true);
    std::filesystem::current_path(workingFolder);
    EXPECT_THAT(ReadFile(Device.Temp.Path / "RCVariables.txt"),
                testing::HasSubstr("{\n    {R_FIRST, \"a:b\"},\n    {R_LAST, \"2\"}\n};"));
}

} // namespace
} // namespace Brevanto
