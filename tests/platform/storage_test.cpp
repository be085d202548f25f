// The app's files and preferences.

#include "engine/data/files.h"
#include "support/test_device.h"

#include <gmock/gmock.h>

#include <latch>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Writes files and preferences through a TestDevice and reads them back, either from it or from
// the disk once it has closed. Writes are queued and run in order on another thread, so Read,
// Flush and the end of the device are the points at which their outcome can be relied on. A second
// device on the same folder plays the next run, and can start only when the first is gone.
TEST(Storage, WritesOffTheFrameInOrderAndSkipsWhatWasOvertaken)
{
    TestDevice device;
    std::latch started(1);
    std::latch release(1);
    device.Storage.Write("slow", [&] {
        started.count_down();
        release.wait();
        return "";
    });
    // From here on the writer is held inside "slow", so the three writes below queue up behind it.
    started.wait();

    std::vector<std::string> produced;
    // The files are a, b and a: the second write to a overtakes the first, so "a1" is never even
    // produced.
    for (const std::string text : {"a1", "b1", "a2"})
        device.Storage.Write(text.substr(0, 1), [&, text] { return produced.emplace_back(text); });
    // Nothing is queued for this file, so Read must not wait for the writer, which is still held.
    EXPECT_EQ(device.Storage.Read("unrelated"), std::nullopt);
    release.count_down();

    EXPECT_EQ(device.Storage.Read("a"), "a2");
    EXPECT_THAT(produced, ElementsAre("b1", "a2"));
}

TEST(Storage, IsPrivateHeldByOneCopyAndCompleteOnceClosed)
{
    const TempFolder temp;
    const fs::path folder = temp.Path / "share/ploventa";
    {
        // The empty part adds a trailing separator, and the folder must still be recognised as the
        // same one below.
        TestDevice device({.DataFolder = folder / ""});
        EXPECT_THAT([&] { TestDevice({.DataFolder = folder}); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
        device.Storage.Write("last", "words");
    }
    EXPECT_EQ(ReadFile(folder / "last"), "words");
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(folder / "last").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THAT([&] { TestDevice({.DataFolder = folder / "last"}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Cannot use the folder")));
}

TEST(Storage, FlushReportsFailuresAndLaterWritesGoOn)
{
    TestDevice device;
    device.Storage.CreateFolder("in_the_way");
    device.Storage.Write("in_the_way", "x");
    device.Storage.Write("thrown", []() -> std::string { throw std::runtime_error("no text"); });
    device.Storage.Write("fine", "y");
    device.Storage.Flush();

    EXPECT_THAT(device.Log.Lines(LogLevel::Fault), ElementsAre(HasSubstr("in_the_way"), HasSubstr("no text")));
    EXPECT_EQ(device.Storage.Read("fine"), "y");
}

TEST(Preferences, OutliveTheRunAndSurviveADamagedFile)
{
    const TempFolder folder;
    folder.Put("preferences.json", "[1");
    std::string id;
    {
        TestDevice device({.DataFolder = folder.Path, .Seed = 1});
        EXPECT_EQ(device.Preferences.GetInt("count", 4), 4);
        device.Preferences.SetInt("count", -2);
        id = device.DeviceInfo.DeviceId();
    }
    TestDevice device({.DataFolder = folder.Path, .Seed = 2});
    // The count from the first run shows that the damaged file did not prevent saving.
    EXPECT_EQ(device.Preferences.GetInt("count"), -2);
    EXPECT_EQ(device.Preferences.GetText("count", "no text"), "no text");
    // The second run has another seed, so an id made anew would differ.
    EXPECT_EQ(device.DeviceInfo.DeviceId(), id);
    EXPECT_EQ(ReadFile(folder.Path / "preferences.json.damaged"), "[1");
}

} // namespace
