// The toolbox's extras: CSV, the debug log, JSON helpers, tabs and timers.

#include "engine/assets/template.h"
#include "foundation/essentials/extras/csv_reader.h"
#include "foundation/essentials/extras/debug_log.h"
#include "foundation/essentials/extras/json_utils.h"
#include "foundation/essentials/extras/tab_group.h"
#include "foundation/essentials/extras/timer.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace {

using namespace Quorrel::Essentials;
using testing::ElementsAre;

using ToolboxExtras = SceneTest;

// Runs five separate helpers against the fixture's simulated device and frame loop: a countdown, a
// table reader, JSON files, tabs with panels, and a log with several outputs. Each test sets up
// its own input, lets frames pass where the helper needs time, and compares the exact result. The
// tests share no state beyond what the fixture gives them.
TEST_F(ToolboxExtras, PausedTimeNeverCountsHoweverOftenItIsPaused)
{
    Timer timer;
    // Performs one operation, lets a single frame of the given length pass, then reads the time
    // left.
    const auto leftAfter = [&](void (Timer::*operation)(), float seconds) {
        (timer.*operation)();
        Loop.RunFrame(seconds);
        return timer.CheckTime();
    };
    Loop.RunFrame(3);
    // The timer starts from 45, and the 3 seconds before Run do not count: 45 - 10 = 35. Both
    // pauses leave 35, 40 more seconds give -5, so it runs below zero, and Restart gives 45 - 1 =
    // 44.
    EXPECT_EQ(leftAfter(&Timer::Run, 10), 35);
    EXPECT_EQ(leftAfter(&Timer::Pause, 5), 35);
    EXPECT_EQ(leftAfter(&Timer::Pause, 5), 35);
    EXPECT_EQ(leftAfter(&Timer::Run, 40), -5);
    EXPECT_EQ(leftAfter(&Timer::Restart, 1), 44);
    EXPECT_EQ(leftAfter(&Timer::Stop, 1), 45);
}

TEST_F(ToolboxExtras, TablesAreReadIntoTypedFields)
{
    using CSVReader::Row;
    EXPECT_THAT(CSVReader::Read("a,b"), ElementsAre());
    // The fourth value has no heading and is dropped, while the quoted comma stays and the
    // backslash goes. 3000000000 is too large for an int and becomes a float. A quote after a
    // space does not open a quoted value, so it is kept. Both \r\n and \n\r are one break, and the
    // final \r starts a row with an empty first field.
    EXPECT_THAT(CSVReader::Read("a,b,c\r\n1,2.5,\"x,\\y\",extra\n\r3000000000, \"z\"\r"),
                ElementsAre(Row{{"a", 1}, {"b", 2.5f}, {"c", "x,y"}}, Row{{"a", 3e9f}, {"b", " \"z"}}, Row{{"a", ""}}));
}

TEST_F(ToolboxExtras, JsonFilesAreLaidOutAndReadBack)
{
    using Lists = std::map<std::string, std::vector<std::string>>;
    // Brackets, colons and commas inside a string must not be laid out, and the escaped backslash
    // must not hide the closing quote.
    const Lists lists{{"k", {"\":{,", "\\"}}};
    const auto file = Device.Temp.Path / "info.json";
    EXPECT_EQ(JSONUtils::LoadInfo<Lists>(file), std::nullopt);

    JSONUtils::SaveInfo(lists, file);
    EXPECT_EQ(Device.Storage.Read(file), "{\n\t\"k\": [\n\t\t\"\\\":{,\",\n\t\t\"\\\\\"\n\t]\n}");
    EXPECT_EQ(JSONUtils::LoadInfo<Lists>(file), lists);
    EXPECT_EQ(JSONUtils::LoadInfo<int>(file), std::nullopt);
    // The path goes through a plain file as if it were a folder, so writing fails.
    EXPECT_THROW(JSONUtils::SaveInfo(lists, file / "below"), std::system_error);
    EXPECT_THROW(JSONUtils::FormatJson("{}}"), std::out_of_range);
}

TEST_F(ToolboxExtras, ATabPerformsItsActionsOrSwitchesThePanelOrBoth)
{
    using PanelType = TabGroup::PanelType;
    const Template tabs = Template::Parse(R"(<object name="Root">
        <TabGroup initialTab="@Tab0" panelGroup="@" tabIdle="#000001" tabHover="#000002" tabActive="#000003"/>
        <PanelGroup panels="@Panel0 @Panel1"/>
        <repeat n="0 1"><object name="Tab$n"><Image/><ToolboxTabButton tabGroup="@Root">
            <onTabSelected><call Target="@Lamp$n" Name="SetActive" Argument="true"/></onTabSelected>
        </ToolboxTabButton></object></repeat>
        <repeat n="0 1"><object name="Panel$n"/><object name="Lamp$n" active="false"/></repeat></object>)");

    for (const PanelType type : EnumValues<PanelType>()) {
        auto& group = tabs.Instantiate<TabGroup>();
        // Each kind gets a fresh tree, and the kind is set before the first frame runs.
        group.panelType = type;
        RunFrames(1);
        TabButton& second = *group.tabButtons.at(1);
        second.OnPointerEnter({});
        EXPECT_EQ(second.background->GetColor(), group.tabHover);

        second.OnPointerClick({});
        // Leaving a tab that was clicked must not take its active colour away.
        second.OnPointerExit({});
        EXPECT_EQ(second.background->GetColor(), group.tabActive);
        EXPECT_EQ(group.initialTab->background->GetColor(), group.tabIdle);
        // The lamp shows that the callback ran, the panel that the switch happened; the remaining
        // kind does both.
        EXPECT_EQ(group.Object().Find("Lamp1")->IsActiveSelf(), type != PanelType::PanelGroup);
        EXPECT_EQ(group.Object().Find("Panel1")->IsActiveSelf(), type != PanelType::Callbacks);
    }
}

TEST_F(ToolboxExtras, TheDebugLogFeedsEachOutputThatIsSwitchedOn)
{
    const Platform::QtLocale german("de-DE");
    auto& log = Template::Parse(R"(<object name="Log"><Label Text="old"/><Log textLogUI="@" useUI="true" useFile="true"
        logPriorityConsole="WARNING" customTagsRaw="net;;ui"/></object>)")
                    .Instantiate<Log>();
    RunFrames(1);
    Device.Clock.Set(Ticks::FromDate(2025, 3, 7, 10, 15, 30));
    Device.Log.Clear();
    Log::Info({"one"});
    Log::Error({"two", "three"});
    RunSeconds(0.1f);

    const std::string first = "[07.03.25 10:15:30] one";
    const std::string second = "[07.03.25 10:15:30]\n\ttwo\n\tthree";
    // Only the error passes the console's WARNING threshold, and it arrives there at Info level.
    // The label and the file get both messages, the label with the newest on top.
    EXPECT_THAT(Device.Log.Lines(LogLevel::Info), ElementsAre(second));
    EXPECT_EQ(log.textLogUI->Text(), second + "\n" + first + "\n");
    EXPECT_EQ(Device.Storage.Read("log.txt"), first + "\n" + second + "\n");
    EXPECT_TRUE(Log::ContainsTag("UI"));
    // The gap in "net;;ui" does not become a tag, and letter case is ignored.
    EXPECT_FALSE(Log::ContainsTag(""));

    log.Object().DestroyNow();
    EXPECT_FALSE(Log::Instance().useFile);
}

} // namespace
