// Pushing and popping screens, and the data that they are handed.

#include "engine/data/content.h"
#include "foundation/screens/screen_host.h"
#include "foundation/screens/ui_manager.h"
#include "support/log_capture.h"
#include "support/scene_test.h"
#include "support/test_data.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace Brevanto::Sudoku::UI;
using namespace Quorrel::Essentials::Flux;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr ScreenID A{"A", "Instant"};
constexpr ScreenID B{"B", "Instant"};
constexpr ScreenID Slow{"Slow", "Animated"};
constexpr ScreenID Cached{"Cached"};
constexpr ScreenID Steered{"Steered"};
constexpr ScreenID Missing{"Missing"};

/// The steps that the screens were taken through, and what a test has them do in one.
struct Script {
    std::string Steps;
    std::map<std::string, std::function<void()>> Once;
};

class ProbeScreen final : public UIScreen {
public:
    void OnPush(const Data&) override
    {
        // The step is noted before the push is declared finished, so an action that throws here
        // leaves the push unfinished.
        Note("push");
        PushFinished();
    }

    void OnPop() override
    {
        Note("pop");
        PopFinished();
    }

    void OnFocus(const OtherScreen& other) override
    {
        // The base class goes first, so an action hung on this step finds the screen already
        // focused.
        UIScreen::OnFocus(other);
        Note(fmt::format("focus({})", other ? other->name : ""));
    }

    void OnFocusLost(const OtherScreen& other) override
    {
        UIScreen::OnFocusLost(other);
        Note("blur");
    }

    void OnLoadingFocus() override { Note("covered"); }
    void OnLoadingFocusLost() override { Note("uncovered"); }

private:
    bool IsCover() const { return id() == ScreenIDs::LOADING_SCREEN; }

    void OnSetup() override
    {
        if (IsCover())
            UIScreen::OnFocusLost({});
    }

    void Note(const std::string& what)
    {
        Script& script = Static<Script>();
        const std::string step = fmt::format("{}.{}", IsCover() ? "cover" : id().name, what);
        // The step is written before its action runs, so steps that the action causes come after
        // it.
        script.Steps += (script.Steps.empty() ? "" : " ") + step;
        // Extracting removes the entry before the call, so reaching the same step again does not
        // repeat it, and the action may schedule new ones.
        if (const auto action = script.Once.extract(step))
            action.mapped()();
    }
};

REGISTER_COMPONENT(ProbeScreen);

class ScreenStack : public SceneTest {
protected:
    ScreenStack()
    {
        UI.AssetBundleName = "probes";
        UI.Initialize();
    }

    // Taking the steps also empties them, so the next check sees what came after.
    static std::string TakeSteps() { return std::exchange(Static<Script>().Steps, {}); }
    static void At(const std::string& step, std::function<void()> action) { Static<Script>().Once[step] = action; }
    static void FailAt(const std::string& step)
    {
        At(step, [] { throw std::runtime_error("broken"); });
    }

    void Settle()
    {
        // A failed assertion leaves only this function; the test itself goes on.
        ASSERT_TRUE(RunUntil([this] { return !UI.IsBusy(); }));
    }
    void PressClose() { UI.GetTopScreen()->Object().Find("Close")->Get<Button>()->OnClick.Raise(); }

    // Members are built in order, so the probes' content is in place before the manager is
    // created.
    ContentOverlay Content{TestData("screen_stack")};
    UIManager& UI =
        Template::Parse(R"(<object name="UI"><UIManager RootCanvas="@" UseLoadingScreen="true"/><Canvas/></object>)")
            .Instantiate<UIManager>();
};

TEST_F(ScreenStack, RequestsRunOneAtATimeAndOnlyTheLastScreenGetsTheFocus)
{
    std::vector<std::string_view> gained;
    UIManager::OnFocusGained().Connect(UI, [&](const ScreenID& id) { gained.push_back(id.name); });
    UI.QueuePush(Slow);
    UI.QueuePush(A);
    UI.QueuePush(B);
    RunSeconds(0.4f);
    // `Slow` has the focus but is still arriving, so the other two requests wait.
    EXPECT_EQ(TakeSteps(), "Slow.push Slow.focus()");
    EXPECT_EQ(UI.DebugPrintQueue(), "[UIManager UIScreen Queue]\n[UIManager][Push] A\n[UIManager][Push] B\n");

    Settle();
    // A never gains the focus, since the push of B is already waiting when A arrives.
    EXPECT_EQ(TakeSteps(), "Slow.blur A.push A.blur B.push B.focus(A)");

    // `true` pops the target too, so B and A both leave and the callback comes last.
    UI.QueuePopTo(A, true, [](const ScreenID& id) { Static<Script>().Steps += fmt::format(" done({})", id.name); });
    EXPECT_EQ(TakeSteps(), "B.blur B.pop A.blur Slow.focus(A) A.pop done(A)");
    EXPECT_THAT(gained, ElementsAre("Slow", "B", "Slow"));
}

TEST_F(ScreenStack, ASecondInstanceIsRefusedAndAnAbsentTargetPopsEverything)
{
    const LogCapture log;
    UI.QueuePush(A);
    UI.QueuePush(B);
    UI.QueuePush(A);
    EXPECT_EQ(UI.DebugPrintStack("now"), "now\n[UIManager UIScreen Stack]\nB\nA\n");
    EXPECT_TRUE(log.Contains("UIScreen A already exists in the stack. Ignoring push request."));

    // The callback is not called when the target is absent, although everything has been popped.
    UI.QueuePopTo(Slow, true, [](const ScreenID&) { ADD_FAILURE(); });
    EXPECT_EQ(UI.GetTopScreen(), nullptr);
    EXPECT_TRUE(log.Contains("[UIManager] Slow was not in the stack. All screens have been popped."));
}

TEST_F(ScreenStack, RequestsMadeFromAScreensOwnStepsLeaveTheFocusOnTheTopOnce)
{
    // B is queued from inside A's own push, so A passes straight to "blur" without a "focus".
    At("A.push", [&] { UI.QueuePush(B); });
    At("B.focus(A)", [&] { UI.QueuePop(); });
    UI.QueuePush(A);
    EXPECT_EQ(TakeSteps(), "A.push A.blur B.push B.focus(A) B.blur A.focus(B) B.pop");

    // This request comes while the push of `Slow` is already running, so it waits behind it and B
    // ends up with the focus.
    At("A.blur", [&] { UI.QueuePush(B); });
    UI.QueuePush(Slow);
    Settle();
    EXPECT_EQ(TakeSteps(), "A.blur Slow.push Slow.blur B.push B.focus(Slow)");
}

TEST_F(ScreenStack, AScreenThatIsStillArrivingLosesItsInputOnceARequestWaits)
{
    UI.QueuePush(Slow);
    EXPECT_TRUE(UI.IsVisible(UI.GetScreen(Slow)));
    // A waiting request takes the input from `Slow`. When that request then fails, `Slow` must get
    // it back.
    UI.QueuePush(Missing);
    EXPECT_FALSE(UI.IsVisible(UI.GetScreen(Slow)));

    Settle();
    EXPECT_TRUE(UI.IsVisible(UI.GetScreen(Slow)));
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(ScreenStack, TheTopScreenHasInputAfterADroppedPop)
{
    UI.QueuePush(A);
    UI.QueuePush(Slow);
    UI.QueuePop();
    UI.QueuePop();
    TakeSteps();
    Settle();
    // One pop is carried out and the other dropped, so A stays and must be usable.
    EXPECT_EQ(TakeSteps(), "Slow.blur Slow.pop A.focus(Slow)");
    EXPECT_TRUE(UI.IsVisible(UI.GetScreen(A)));
}

TEST_F(ScreenStack, FailingScreensAreReportedAndTheQueueGoesOn)
{
    FailAt("B.push");
    // This stays armed until A is popped further down.
    FailAt("A.pop");
    UI.QueuePush(Slow);
    UI.QueuePush(Missing);
    UI.QueuePush(A);
    UI.QueuePush(B);
    Settle();
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Missing"), HasSubstr("broken")));
    // B failed during its push and is not in the stack; the requests around it were still served.
    EXPECT_EQ(UI.DebugPrintStack(), "[UIManager UIScreen Stack]\nA\nSlow\n");
    EXPECT_TRUE(UI.IsVisible(UI.GetTopScreen()));

    UI.LoadingUntilPush();
    UI.QueuePop();
    UI.QueuePush(Missing);
    EXPECT_EQ(TakeFaults().size(), 2u);
    // The push that the loading screen was waiting for has failed, and the cover must go all the
    // same. A left the stack although its pop threw.
    EXPECT_FALSE(UI.IsBusy() || UI.IsLoadingScreenVisible());
    EXPECT_TRUE(UI.IsVisible(UI.GetScreen(Slow)));
}

TEST_F(ScreenStack, TheLoadingScreenCoversPopsAndHandsOverToThePushedScreen)
{
    UI.QueuePush(A);
    TakeSteps();
    UI.LoadingUntilPush();
    UI.QueuePop();
    UI.QueuePush(Slow);
    // The pop has already run, but the cover stays because it waits for a push.
    EXPECT_TRUE(UI.IsLoadingScreenVisible());
    Settle();
    EXPECT_EQ(TakeSteps(), "cover.focus() A.blur A.pop Slow.push Slow.focus() Slow.covered cover.blur Slow.uncovered");

    UI.LoadingUntilPop();
    UI.QueuePop();
    Settle();
    EXPECT_EQ(TakeSteps(), "cover.focus() Slow.blur Slow.pop Slow.covered cover.blur Slow.uncovered");
}

TEST_F(ScreenStack, APushThatWasUnderWayDoesNotUseUpTheLoadingScreen)
{
    UI.QueuePush(Slow);
    // The push of `Slow` began before this call, so the cover stays until A has been pushed.
    UI.LoadingUntilPush();
    UI.QueuePush(A);
    Settle();
    EXPECT_EQ(TakeSteps(),
              "Slow.push Slow.focus() cover.focus() Slow.blur A.push cover.blur A.uncovered A.focus(Slow)");
}

TEST_F(ScreenStack, OneScreenOfATemplateIsKeptForReuse)
{
    UI.QueuePush(Cached);
    const Ref<UIScreen> lower = UI.GetTopScreen();
    UI.QueuePush(Cached);
    const Ref<UIScreen> upper = UI.GetTopScreen();
    UI.QueuePopAll();
    // A frame has to pass before the discarded screen is really gone, which empties its `Ref`.
    RunFrames(1);
    EXPECT_FALSE(lower);
    EXPECT_FALSE(UI.IsVisible(upper.Get()));

    UI.QueuePush(Cached);
    // The same instance comes back instead of a new one.
    EXPECT_EQ(UI.GetTopScreen(), upper.Get());
    EXPECT_TRUE(UI.IsVisible(upper.Get()));
}

TEST_F(ScreenStack, ScreensAreSortedInStackOrderUnlessFixedAndAllBelowTheCover)
{
    for (const ScreenID& id : {A, Cached, B, Cached})
        UI.QueuePush(id);
    std::vector<int> orders;
    for (UIScreen* screen : UI.Object().GetAllInChildren<UIScreen>())
        orders.push_back(screen->Object().Get<Canvas>()->GetSorting().Order);
    // The cover comes first, then the screens in the order pushed. A and B get 0 and 1, the two
    // `Cached` screens 50 and 51, so the first `Cached` lies above B although B was pushed after
    // it.
    EXPECT_THAT(orders, ElementsAre(testing::Gt(51), 0, 50, 1, 51));
}

TEST_F(ScreenStack, CloseCountsOnceAndOnlyAfterThePushHasSettled)
{
    UI.QueuePush(A);
    UI.QueuePush(Slow);
    // `Slow` is still arriving, so this press is ignored and it is still on top a second later.
    PressClose();
    RunSeconds(1);
    UIScreen& slow = *UI.GetTopScreen();
    ASSERT_EQ(slow.id(), Slow);

    PressClose();
    // The kept reference aims the second close at the same screen. Had it counted, A would have
    // been popped too.
    slow.OnCloseButton();
    Settle();
    EXPECT_EQ(UI.GetTopScreen()->id(), A);
}

TEST_F(ScreenStack, AnAnimatorsPushAndPopLastAsLongAsTheStateThatTheyEnter)
{
    const auto expectBusyFor = [this](float seconds) {
        // The end is bracketed by 0.1 seconds on either side: for 0.6 the manager must be busy at
        // 0.5 and idle at 0.7.
        RunSeconds(seconds - 0.1f);
        EXPECT_TRUE(UI.IsBusy());
        RunSeconds(0.2f);
        EXPECT_FALSE(UI.IsBusy());
    };
    UI.QueuePush(Steered);
    expectBusyFor(0.6f);
    UI.QueuePop();
    expectBusyFor(0.2f);
}

/// Stands in for the store and the theme manager.
struct Host final : ScreenHost, IStore {
    IStore* Store() override { return this; }
    std::optional<std::string> CurrentTheme() override { return Theme; }
    std::vector<Ref<Component>> FindThemeRoots(SceneObject& object) override { return {object.Get<Canvas>()}; }
    // It dereferences `Theme`, so it may be called only while a theme is set.
    void ApplyTheme(Component&) override { Applied.push_back(*Theme); }
    Camera* SceneCamera() override { return nullptr; }

    int StoreID() const override { return 1; }
    IDispatcher& Dispatcher() const override { throw std::logic_error("not a real store"); }
    void OnDispatch(const IFluxEvent&) override {}
    // The count is a balance, so 0 at the end means that each registration was undone.
    void RegisterObserver(IObserver*) override { ++Observers; }
    void UnregisterObserver(IObserver*) override { --Observers; }

    std::optional<std::string> Theme;
    std::vector<std::string> Applied;
    int Observers = 0;
};

TEST_F(ScreenStack, AStackedScreenObservesTheStoreAndAppliesEachThemeOnce)
{
    // It is not passed to the manager; it has to exist before the push so that the screen can find
    // its store.
    Host host;
    UI.QueuePush(Slow);
    EXPECT_EQ(host.Observers, 1);

    // No theme is set yet, so this refresh applies nothing.
    UI.RefreshScreens();
    for (const char* theme : {"White", "White", "Dark"}) {
        host.Theme = theme;
        UI.RefreshScreens();
    }
    EXPECT_THAT(host.Applied, ElementsAre("White", "Dark"));

    UI.QueuePop();
    Settle();
    EXPECT_EQ(host.Observers, 0);
}

TEST(ScreenData, ValuesAreReadAsTheirOwnType)
{
    ScreenData data;
    data.Add("kind", AnimationType::Animator).Add("count", 1).Add("text", "hello").Add("none", nullptr);

    // Enumerators and integers convert both ways: `Animator` reads as 2, and 1 reads as
    // `Animation`.
    EXPECT_EQ(data.Get<int>("kind"), 2);
    EXPECT_EQ(data.Get<AnimationType>("count"), AnimationType::Animation);
    EXPECT_EQ(data.Get<std::string>("text"), "hello");
    EXPECT_EQ(data.Get<std::shared_ptr<int>>("none"), nullptr);
    EXPECT_EQ(data.TryGet<int>("absent"), std::nullopt);

    // A key can be added once; a second value does not replace the first.
    EXPECT_THROW(data.Add("count", 2), std::invalid_argument);
    // The conversion does not extend to `bool`, even for a stored 1.
    EXPECT_THAT(
        [&] { data.Get<bool>("count"); },
        testing::ThrowsMessage<std::exception>("[UIScreen.Data] Could not cast data object 'count' to type 'bool'"));
    EXPECT_THAT([&] { data.Get("absent"); },
                testing::ThrowsMessage<std::exception>("[UIScreen.Data] No object found for key 'absent'"));
}

} // namespace
