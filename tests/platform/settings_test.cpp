// The operator's settings, and the file that is laid over them.

#include "engine/data/content.h"
#include "platform/settings.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace {

using Platform::Settings;
using Platform::SettingsError;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Lays a JSON file over the shipped settings and reads the outcome. The overlay is built from the
// folder's path, so Folder is declared before Shipped; the shipped file is written after both, in
// the constructor's body. Each Settings is then made from a second file, whose flaws surface as a
// SettingsError.
class OperatorSettings : public testing::Test {
protected:
    OperatorSettings() { Folder.Put("settings.json", R"({"host":"a","link":"b","token":"c","pins":[1]})"); }

    const TempFolder Folder;
    const ContentOverlay Shipped{Folder.Path};
};

TEST_F(OperatorSettings, AreOverlaidKeyByKey)
{
    const LogCapture log;
    // Shows each outcome at once: a value replaced, one left out and kept, a null read as empty
    // text, a list replaced rather than joined, and an unknown key that is only logged.
    const Settings settings(Folder.Put("mine.json", R"({"host":"mine","token":null,"pins":[2,3],"hots":"x"})"));
    EXPECT_EQ(settings.Text("host"), "mine");
    EXPECT_EQ(settings.Text("link"), "b");
    EXPECT_EQ(settings.Text("token"), "");
    EXPECT_THAT(settings.Get<std::vector<int>>("pins"), testing::ElementsAre(2, 3));
    EXPECT_TRUE(log.Contains("there is no setting \"hots\""));
    EXPECT_THAT([&] { settings.Get<int>("host"); }, ThrowsMessage<SettingsError>(HasSubstr("\"host\"")));
}

TEST_F(OperatorSettings, ABadFileIsOneClearError)
{
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {Folder.Path / "absent", "absent: No such file"},
        {Folder.Path, "Is a directory"},
        {Folder.Put("cut", R"({"host")"), "cut: not valid JSON"},
        {Folder.Put("list", "[]"), "list: expected an object"},
        {Folder.Put("kind", R"({"host":8080})"), "kind: \"host\" must be a text"},
    };
    for (const auto& [file, message] : cases)
        EXPECT_THAT([&] { Settings{file}; }, ThrowsMessage<SettingsError>(HasSubstr(message)));
}

} // namespace
