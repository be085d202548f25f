// Writing and loading save files, whole or damaged.

#include "engine/data/encoding.h"
#include "engine/data/files.h"
#include "foundation/essentials/persistent_data_helper.h"
#include "foundation/essentials/udictionary.h"
#include "support/test_device.h"

#include <gmock/gmock.h>

namespace {

using namespace Quorrel::Essentials;
using Platform::WriteStep;
using testing::ElementsAre;
using testing::HasSubstr;

// Follows a record to disk and back, and through failed writes and damaged files. `Progress`
// becomes JSON, then Base64, then the encoded bytes that `Scrambled` reproduces for comparison. A
// save may stay pending until the storage is flushed, yet a load already sees it. Since a new
// record has 3 hints, reading 3 means that nothing was loaded.
enum class Level { Easy, Hard };

struct Progress : PersistentDataHelper<Progress> {
    int Hints = 3;
    UDictionary<Level, std::string> Best;

    // The names and their order here decide the JSON, and so the bytes on disk.
    void Describe(Fields& fields) { fields("Hints", Hints)("Best", Best); }
};

std::string Scrambled(std::string_view json)
{
    return SaveFile::Encode(ToBase64(json));
}

class SaveFiles : public testing::Test {
protected:
    void SaveHints(int hints)
    {
        Progress progress = Progress::Load("progress");
        progress.Hints = hints;
        progress.Save();
    }

    TestDevice Device;
    const std::filesystem::path File = Device.Storage.Folder() / "progress.dat";
};

TEST_F(SaveFiles, TheFormOnDiskIsFixed)
{
    // `Scrambled` uses the real encoder, so the comparisons below would still pass if the encoding
    // changed. This literal would not, and existing saves depend on it.
    EXPECT_EQ(Scrambled(R"({"a":1})"), "f{MlNpvyhTAB");

    Progress progress = Progress::Load("progress");
    EXPECT_FALSE(exists(File));
    progress.Best = {{Level::Hard, "1:02"}, {Level::Easy, "0:40"}};
    progress.Save(true);
    // The change comes after the save but before the flush; the file must hold the 3 from the
    // moment of saving.
    progress.Hints = 99;
    Device.Storage.Flush();

    // Keys are stored as numbers, with `Hard` as 1, in the order in which they were added.
    const std::string json = R"({"Hints":3,"Best":{"keys":[1,0],"values":["1:02","0:40"]}})";
    EXPECT_EQ(ReadFile(File), Scrambled(json));
    EXPECT_EQ(ReadFile(File.string() + ".txt"), json);
    EXPECT_EQ(ToJson(Progress::Load("progress")), json);
}

TEST_F(SaveFiles, ClearWinsOverASaveThatIsStillPending)
{
    Progress progress = Progress::Load("slot", "progress");
    progress.Hints = 8;
    progress.Save();
    // The save has not been flushed, but loading returns it.
    EXPECT_EQ(Progress::Load("slot", "progress").Hints, 8);

    progress.Save();
    progress.Clear();
    EXPECT_EQ(Progress::Load("slot", "progress").Hints, 3);
    // A name must not lead out of the storage folder.
    EXPECT_THROW(Progress::Load("../progress"), std::invalid_argument);
}

TEST_F(SaveFiles, AFailureAtAnyStepIsReportedAndLeavesTheOldFile)
{
    SaveHints(7);
    for (const WriteStep step : {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
        Device.Storage.FailAt(step);
        SaveHints(8);
        EXPECT_EQ(Progress::Load("progress").Hints, 7);
        // The temporary file is removed whichever step failed.
        EXPECT_FALSE(exists(std::filesystem::path(File.string() + ".tmp")));

        Device.MainQueue.Drain();
        EXPECT_THAT(Device.Journal.Names("error"), ElementsAre(HasSubstr("progress.dat: No space left")));
        // Emptying the journal lets the next step expect exactly one error again.
        Device.Journal.Take();
    }
    Device.Storage.FailAt(std::nullopt);
    SaveHints(9);
    EXPECT_EQ(Progress::Load("progress").Hints, 9);
}

TEST_F(SaveFiles, EveryBadFileIsKeptAsideAndGivesAFreshRecord)
{
    // Damage is reported even with logging off, as the line count at the end shows.
    SetLoggingEnabled(false);
    // Twelve characters is a valid Base64 length, so length alone does not reveal the cut. The
    // later entries are sound JSON that does not fit the record: null, a wrong type, a repeated
    // key, and 3 keys for 2 values.
    const std::string bad[] = {
        "",
        "plain text",
        Scrambled(R"({"Hints":12345})").substr(0, 12),
        Scrambled("null"),
        Scrambled(R"({"Hints":"many"})"),
        Scrambled(R"({"Hints":9,"Best":{"keys":[0,0],"values":["a","b"]}})"),
        Scrambled(R"({"Hints":9,"Best":{"keys":[0,1,2],"values":["a","b"]}})"),
    };
    int copy = 0;
    for (const std::string& bytes : bad) {
        Device.Temp.Put(File, bytes);
        const Progress progress = Progress::Load("progress");
        EXPECT_EQ(progress.Hints, 3);
        EXPECT_EQ(progress.FilePath, File);
        // The copies are named ".damaged", ".damaged-2" and so on up to "-7", so an earlier one is
        // not overwritten.
        EXPECT_EQ(ReadFile(File.string() + ".damaged" + (++copy == 1 ? "" : "-" + std::to_string(copy))), bytes);
    }
    EXPECT_EQ(Device.Log.Lines().size(), std::size(bad));
    EXPECT_TRUE(Device.Log.Contains("there are 3 keys and 2 values after deserialization."));
}

} // namespace
