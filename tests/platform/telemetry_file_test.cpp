// The file that receives analytics.

#include "engine/data/files.h"
#include "engine/data/strings.h"
#include "platform/desktop/telemetry_file.h"
#include "support/test_device.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

// Appends a hundred events to a size-bound log and checks that the newest survive, as one line of
// JSON each. The log is spread over an older and a current file, so up to twice the bound may be
// kept.
TEST(TelemetryFileTest, KeepsTheNewestEventsWithinItsBound)
{
    TestDevice device;
    const std::filesystem::path& folder = device.Temp.Path;
    constexpr int Events = 100;
    constexpr size_t Bound = 1000;
    // A new TelemetryFile for each event, so nothing held in memory can keep track of the size.
    for (int number = 0; number < Events; ++number)
        TelemetryFile(folder, Bound).Append("analytics", "Two\nlines", Json::Object({{"number", number}}));

    const std::string kept = ReadFile(folder / TelemetryFile::OlderName) + ReadFile(folder / TelemetryFile::Name);
    EXPECT_GT(kept.size(), Bound);
    EXPECT_LE(kept.size(), 2 * Bound);

    const std::vector<std::string> lines = Split(Trim(kept), '\n');
    // The kept events must run unbroken up to 99: if 20 lines were left, the first would be number
    // 80.
    int64_t number = Events - std::ssize(lines);
    for (const std::string& line : lines)
        EXPECT_EQ(Json::Parse(line)["params"]["number"].AsInteger(), number++);
    EXPECT_EQ(lines.back(),
              R"({"time":"2025-03-07T10:15:30Z","kind":"analytics","name":"Two\nlines","params":{"number":99}})");
}

TEST(TelemetryFileTest, AnUnwritableFolderCostsOnlyTheEvent)
{
    TestDevice device;
    TelemetryFile(device.Temp.Path / "missing").Append("analytics", "Privacy", {});
    EXPECT_TRUE(device.Log.Contains("Could not record"));
}

} // namespace
} // namespace Platform
