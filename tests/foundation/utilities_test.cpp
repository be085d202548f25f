// The small helpers for text, dates, mail and the scene.

#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/graphic.h"
#include "engine/ui/scroll_view.h"
#include "foundation/essentials/app_info.h"
#include "foundation/essentials/email_helper.h"
#include "foundation/essentials/epoch_converter.h"
#include "foundation/essentials/macros.h"
#include "foundation/essentials/recycler.h"
#include "foundation/essentials/ui_utils.h"
#include "foundation/essentials/utilities.h"
#include "foundation/localization/rich_text_ext.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace {

using namespace std::chrono_literals;
using namespace Brevanto;
using namespace Brevanto::Utilities;
using namespace Quorrel::Essentials;
using testing::ElementsAre;

// Exercises free-standing helpers for text, dates, enumerations, mail links, object paths,
// geometry and pooling, mostly with input at the edge of what they accept. Simple helpers are
// called directly and compared with literal results. Those that need a scene get a small template,
// and frames are run where scrolling, destruction or cleanup takes time. This enumeration has a
// gap before its last value, so that positions and values differ.
enum class Gapped { First, Second, Far = 7 };
NAME_ENUM(Gapped, Far, First, Second)

using Helpers = SceneTest;

TEST_F(Helpers, FormatAndTidyText)
{
    // Whole days are dropped, so 24 hours and 7 seconds gives "07s" and 26 hours shows as 02. The
    // limited form shows hours and minutes from two minutes on, and negative spans become zero.
    // Without the flag a run of capitals stays together, as in "ATest"; with it, the last capital
    // starts the next word, as in "HTML Parser". Only the part after a question mark is escaped;
    // there a piece without an equals sign is dropped, and a second question mark ends the query.
    const std::pair<std::string, std::string> cases[] = {
        {FormatTimeSpanLimited(24h + 7s), "07s"},
        {FormatTimeSpanLimited(-3s), "00s"},
        {FormatTimeSpanLimited(2min + 10s), "00:02"},
        {FormatTimeSpan(26h + 2min + 3s, true), "02:02:03"},
        {FormatDateTime(Ticks::FromDate(2024, 3, 5)), "05/03/2024"},
        {CapitalizeWordsInString("the cat of  él école"), "The Cat of  él École"},
        {AddSpacesToSentence("ThisIsATest Écru", false), "This Is ATest Écru"},
        {AddSpacesToSentence("HTMLParserOK", true), "HTML Parser OK"},
        {AddSpacesToSentence(" \t", true), ""},
        {RemoveSpacesAndSpecialCharacters("a-b é!_9~"), "abé9"},
        {GetStringAfterChar("a:b:c", ':'), "b:c"},
        {SmartEscapeURL("s?a b=c+d&lone&e=f?g"), "s?a%20b=c%2Bd&e=f"},
        {SmartEscapeURL("a b"), "a b"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST_F(Helpers, ALabelTakesATextByTheNameOfItsKey)
{
    Label& label = SceneObject::Create("Label").Add<Label>();
    RichTextExt::SetLocalisedText(&label, "IAP_HINT", true, {1});
    // An empty key and a missing label both change nothing, so the first text is still there.
    RichTextExt::SetLocalisedText(&label, "");
    RichTextExt::SetLocalisedText(nullptr, "YES");
    EXPECT_EQ(label.Text(), "+1 Hint");

    // An unknown key is shown in brackets in place of a text.
    RichTextExt::SetLocalisedText(&label, "no such key");
    EXPECT_EQ(label.Text(), "[no such key]");
}

TEST_F(Helpers, EnumerationsAreNeverReadPastTheirEnd)
{
    EXPECT_EQ(GetEnumValue<Gapped>(1), Gapped::Second);
    // Neither the position 2 nor the value 7 leads to Far; an index that does not fit falls back
    // to First.
    for (const int index : {-1, 2, 7})
        EXPECT_EQ(GetEnumValue<Gapped>(index), Gapped::First);
    EXPECT_THROW(GetEnumValueByName<Gapped>("far"), std::invalid_argument);
    // Leaving out 0 and 1 makes the random choice certain; leaving out all three has nothing to
    // choose from and throws.
    EXPECT_EQ(GetRandomEnumValue<Gapped>({0, 1}), Gapped::Far);
    EXPECT_THROW(GetRandomEnumIndex<Gapped>({0, 1, 2}), std::invalid_argument);
}

TEST_F(Helpers, UnixTimeTruncatesTowardsZero)
{
    EXPECT_EQ(EpochConverter::FromDateTime(EpochConverter::FromUnixTimeMS(1900)), 1);
    // Half a second before the epoch gives 0, where rounding down would give -1.
    EXPECT_EQ(EpochConverter::FromDateTime(EpochConverter::FromUnixTimeMS(-500)), 0);
    // Seconds beyond the calendar's range stop at its last year instead of overflowing.
    EXPECT_EQ(EpochConverter::FromUnixTime(INT64_MAX).Year(), 9999);
}

TEST_F(Helpers, NoTextCanChangeWhatAMailLinkDoes)
{
    Device.Settings.Set("support_email", "help@a.example");
    Device.DeviceInfo.Version = "2.3";
    ContactUs("A&B", "en");
    // The question mark, equals sign and ampersand are encoded, so the address cannot add a field,
    // nor the body an attachment.
    EmailHelper::SendEmail("x@y?cc=z", "#1", "&attach=/etc/passwd");
    // Without a subject no link is opened; the error is logged instead, so three calls leave two
    // links.
    EmailHelper::SendEmail("x@y", "", "");

    EXPECT_THAT(Device.Journal.Names("url"),
                ElementsAre("mailto:help@a.example?subject=%5BA%26B%5D%20Platform%3AAndroid%20-%20Version%3A%202.3"
                            "&body=Some%20information%20to%20help%20us%20get%20to%20your%20issue%3A%0A%20%0A"
                            "%20Game%20Language%3A%20en%0A%20Platform%3A%20Android%0A%20App%20Version%3A%202.3",
                            "mailto:x@y%3Fcc%3Dz?subject=%231&body=%26attach%3D%2Fetc%2Fpasswd"));
    EXPECT_THAT(Device.Log.Lines(LogLevel::Error), ElementsAre("[Email Helper] Missing email subject."));
}

TEST_F(Helpers, IdentityComesFromTheDeviceAndTheSettings)
{
    for (const auto& [version, shortened] : {std::pair{"2.3.17", "2.3"}, {"5", "5"}}) {
        Device.DeviceInfo.Version = version;
        EXPECT_EQ(AppInfo::AppVersionMajorMinor(), shortened);
    }
    {
        const Platform::QtLocale india("en-IN");
        EXPECT_EQ(AppInfo::Locale(), "en-IN");
    }
    // The answer stays the same after the Indian locale has gone out of scope.
    EXPECT_EQ(AppInfo::Locale(), "en-IN");

    Device.Settings.Set("more_games", Json::Parse(R"([{"name":"Chess","link":"https://a.example"}])"));
    EXPECT_EQ(Macros::GetGameName(0) + Macros::GetGameLink(0), "Chesshttps://a.example");
    // An index on either side of the list gives empty text, not an error.
    EXPECT_EQ(Macros::GetGameName(-1) + Macros::GetGameLink(1), "");
}

TEST_F(Helpers, PathsLeadThroughTheTreeAndBack)
{
    SceneObject& root = Template::Parse(R"(<object name="Root Board"><object name="Off" active="false"/>
        <object name="A"><object name="B"/></object></object>)")
                            .Instantiate();
    SceneObject* leaf = root.Find("A/B");

    EXPECT_EQ(GetObjectFullPath(leaf, &root), "Root Board/A/B");
    // Each number is a place among siblings, with a slash after it: A is child 1 of the root, B
    // child 0 of A.
    EXPECT_EQ(GetIndexPathFromParent(leaf, &root), "1/0/");
    // Off is not above the leaf, so there is no path.
    EXPECT_EQ(GetIndexPathFromParent(leaf, root.Find("Off")), "");
    // Empty steps are skipped, so a doubled or trailing slash does no harm.
    EXPECT_EQ(GetSceneObjectFromIndexPath(&root, "1//0/"), leaf);
    for (const char* nowhere : {"a/1", "2", "-1", "1/0/0"})
        EXPECT_EQ(GetSceneObjectFromIndexPath(&root, nowhere), nullptr);

    // The search starts above the leaf and accepts part of a name: A does not match, but "Root
    // Board" contains a B.
    EXPECT_EQ(FindParentWithName(*leaf, "B"), &root);
    // The nested B is listed too, while the inactive Off is left out.
    EXPECT_THAT(GetChildrenNames(root), ElementsAre("A", "B"));
    HideChildren(root, 1);
    EXPECT_TRUE(CheckAllChildrenVisibility(root, false));

    Quorrel::Utilities::DestroyAllChildren(root);
    // The children are counted after a frame has passed, once their destruction has taken effect.
    RunFrames(1);
    EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(Helpers, ScrollingCentresTheTargetUnlessTheContentFits)
{
    auto& view = Template::Parse(R"(<object name="View" width="100" height="100"><ScrollView Content="@Content"/>
        <object name="Content" anchor="top" width="100" height="500"><object name="Target" y="-60" height="20"/></object>
        </object>)")
                     .Instantiate<ScrollView>();
    const SceneObject& target = *view.Content()->Find("Target");
    // Scrolls for 0.2 seconds, waits a little longer, and gives the target's height relative to
    // the view, where 0 is the middle.
    const auto centreAfterScrolling = [&] {
        ScrollToCenter(view, target, Axis::Vertical, 0.2f);
        RunSeconds(0.3f);
        return TransformBoundsTo(&target, view.Object()).Center().y;
    };
    EXPECT_NEAR(centreAfterScrolling(), 0, 0.01);

    // Content as tall as the view has no room to scroll, so the target stays at -60. The position
    // is reset to undo the first scroll.
    view.Content()->Place().SetSize({100, 100});
    view.Content()->Place().SetPosition({});
    EXPECT_NEAR(centreAfterScrolling(), -60, 0.01);
}

TEST_F(Helpers, PositionsCarryFromOneRectangleToAnother)
{
    SceneObject& root = Template::Parse(R"(<object name="Root">
        <object name="From" x="30" y="40" width="20" height="10" pivot="0 0"/>
        <object name="To" x="5" y="5" width="8" height="8" pivot="1 1"/></object>)")
                            .Instantiate();
    // This one takes the distance between the pivots: 30 - 5 and 40 - 5.
    EXPECT_EQ(Quorrel::Utilities::SwitchToRect(root.Child(0), root.Child(1)), (Vec2{25, 35}));
    // This one puts centre on centre. From has its centre at 40, 45, and the pivot of To lies 4
    // beyond its own centre both ways, which gives 44, 49.
    EXPECT_EQ(UIUtils::SwitchToRect(root.Child(0), root.Child(1)), (Vec2{44, 49}));
    EXPECT_FALSE(WorldSpaceOverlaps(root.Child(0), root.Child(1)));
}

TEST_F(Helpers, TheCameraSeesWhatReachesIntoItsView)
{
    const Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    SceneObject& tile = Template::Parse(R"(<object y="5.5" width="2" height="2"><Image/></object>)").Instantiate();
    EXPECT_TRUE(WorldPosVisibleByCamera({0, 4.5f}));
    EXPECT_FALSE(WorldPosVisibleByCamera({0, 5.5f}));
    // The centre at 5.5 is out of view, but the tile reaches down to 4.5. Moved up by one, it
    // begins at 5.5 and is out entirely.
    EXPECT_TRUE(CameraEx::IsObjectVisible(camera, *tile.Get<Graphic>()));
    tile.Place().SetPosition({0, 6.5f});
    EXPECT_FALSE(CameraEx::IsObjectVisible(camera, *tile.Get<Graphic>()));
}

TEST_F(Helpers, OnlyTheInterfaceLayerCountsUnderThePointer)
{
    // Both children can be tapped and differ only in place and layer, so the layer alone decides
    // the answer.
    const SceneObject& canvas = Template::Parse(R"(<object><Canvas/><Raycaster/>
        <object layer="UI_Layer" x="-100" width="50" height="50"><Image/><Button/></object>
        <object x="100" width="50" height="50"><Image/><Button/></object></object>)")
                                    .Instantiate();
    RunFrames(1);
    Tap(canvas.Child(0));
    EXPECT_TRUE(IsPointerOverUIObject());
    Tap(canvas.Child(1));
    EXPECT_FALSE(IsPointerOverUIObject());
}

TEST_F(Helpers, TheSafeAreaMakesANotchAndPlacesAPanel)
{
    // An inset at the side is not taken for a notch; one at the top is.
    Display::Current().Resize({500, 1000}, {.Left = 50});
    EXPECT_FALSE(HasNotch());
    Display::Current().Resize({500, 1000}, {.Top = 250});
    EXPECT_TRUE(HasNotch());

    SceneObject& panel = Template::Parse(R"(<object name="Panel"><SafeAreaPanel/></object>)").Instantiate();
    // The top inset takes 250 of 1000, so the panel ends at 0.75 of the height.
    EXPECT_EQ(panel.Place().AnchorMax(), (Vec2{1, 0.75f}));
}

TEST_F(Helpers, ARecyclerReusesTheOldestAndTrimsTenAtATime)
{
    auto& recycler = Template::Parse(R"(<object name="Pool"><Recycler RecycleBin="@Bin" CleanupDelay="1"/>
        <object name="Bin"/></object>)")
                         .Instantiate<Recycler>();
    const Template item = Template::Parse(R"(<object name="Item"/>)");
    recycler.InitializeQueue(item, 5, 10);
    SceneObject& bin = *recycler.RecycleBin;
    EXPECT_EQ(bin.ChildCount(), 5);

    std::vector<SceneObject*> made(30);
    std::ranges::generate(made, [&] { return &recycler.Create(item); });
    // The first object handed out is the bin's oldest child, and it is still a child of the bin
    // after being handed out.
    EXPECT_EQ(made.front(), &bin.Child(0));
    for (SceneObject* object : made)
        recycler.Recycle(object);

    // Half a second of offset puts each reading between two cleanups, which come once a second.
    RunSeconds(0.5f);
    // Cleanups remove up to ten objects but stop at the five the pool was set up with.
    for (const int left : {30, 20, 10, 5, 5}) {
        EXPECT_EQ(bin.ChildCount(), left);
        RunSeconds(1);
    }
    // The oldest go first, so made[25] to made[29] remain and the first of them is handed out
    // next.
    EXPECT_EQ(&recycler.Create(item), made[25]);
    // Create does not leave the object active; showing it is up to the caller.
    EXPECT_FALSE(made[25]->IsActiveInHierarchy());
}

} // namespace
