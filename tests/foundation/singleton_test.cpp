// The kinds of singleton: how each is made, found and ended.

#include "engine/data/content.h"
#include "foundation/essentials/app_singleton.h"
#include "foundation/essentials/manager.h"
#include "foundation/essentials/scene_singleton.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace Sample {
namespace {

using Quorrel::Essentials::SceneSingleton;
using Quorrel::Essentials::TemplateAttribute;

// Checks how singletons are shared, kept and replaced under three bases: Manager, SceneSingleton
// and the global Singleton. Small components count their callbacks and are registered so that
// scene files can name them. The fixture writes such a file and then has the Stage load it, and
// the tests compare object names, root counts, log lines and counters before and after a scene is
// unloaded.
struct SavingManager final : Manager<SavingManager> {
    void SaveData() override { ++Saves; }
    int Saves = 0;
};

struct PassingManager final : Manager<PassingManager> {
    static constexpr TemplateAttribute Attribute{.Name = "Passing"};
};

struct SceneService final : SceneSingleton<SceneService> {
    void Initialize() override { ++Initializations; }
    int Initializations = 0;
};

struct TemplatedService final : SceneSingleton<TemplatedService> {
    static constexpr TemplateAttribute Attribute{.Name = "Templated"};
};

struct PlainService final : ::Singleton<PlainService> {
    void OnSceneStart() override { ++SceneLoads; }
    int SceneLoads = 0;
};

// Placed ahead of the services in a scene, it asks for both of them while it is itself being
// created.
struct EagerNeighbour final : Component {
    void OnCreated() override
    {
        SceneService::Instance();
        PlainService::Instance();
    }
};

REGISTER_COMPONENT(SavingManager);
REGISTER_COMPONENT(PassingManager);
REGISTER_COMPONENT(SceneService);
REGISTER_COMPONENT(PlainService);
REGISTER_COMPONENT(EagerNeighbour);

class Singletons : public SceneTest {
protected:
    void LoadScene(const std::string& objects)
    {
        // The count goes up before it is used, so the scenes are scene1, scene2 and so on;
        // UnloadFirstScene relies on that first name.
        const std::string name = "scene" + std::to_string(++SceneCount);
        Device.Temp.Put("scenes/" + name + ".xml", "<scene>" + objects + "</scene>");
        Stage::Current().LoadScene(name);
    }

    void UnloadFirstScene()
    {
        Stage::Current().UnloadScene("scene1");
        RunFrames(1);
    }

    const ContentOverlay Content{Device.Temp.Path};
    int SceneCount = 0;
};

TEST_F(Singletons, AMissingManagerIsMadeOnceAndSavesOnTheWayOut)
{
    SavingManager& manager = SavingManager::Instance();
    EXPECT_EQ(&SavingManager::Instance(), &manager);
    EXPECT_EQ(manager.Object().Name, "Sample.SavingManager");
    EXPECT_THAT(Device.Log.Lines(LogLevel::Warning), testing::ElementsAre("Singleton: Not Instantiated"));

    Loop.SetFocused(false);
    Loop.SetPaused(true);
    Loop.SetPaused(false);
    Loop.SetFocused(true);
    // Leaving and coming back makes four calls but only two saves; quitting adds the third.
    EXPECT_EQ(manager.Saves, 2);
    Loop.Quit();
    EXPECT_EQ(manager.Saves, 3);
}

TEST_F(Singletons, TheFirstManagerOutlivesItsCopiesAndItsScene)
{
    LoadScene(R"(<object name="First"><SavingManager/></object><object name="Second"><SavingManager/></object>
                 <object name="Passing"><PassingManager/></object>)");
    EXPECT_TRUE(Device.Log.Contains("more than one instance of Singleton of type \"Sample.SavingManager\""));
    EXPECT_EQ(Stage::Current().FindAll<SavingManager>().size(), 1u);
    // A manager exists, yet this is false, because it came from the scene file and was not made on
    // demand.
    EXPECT_FALSE(SavingManager::Instantiated());

    UnloadFirstScene();
    EXPECT_EQ(SavingManager::Instance().Object().Name, "First");
    // Existing does not make an instance; Instance would throw here, as there is no template to
    // make one from.
    EXPECT_EQ(PassingManager::Existing(), nullptr);
}

TEST_F(Singletons, ANamedTemplateIsRequired)
{
    EXPECT_THAT(
        [] { PassingManager::Instance(); },
        testing::ThrowsMessage<std::runtime_error>(
            R"(Could not find Template "Passing" on Resources for Singleton of type "Sample.PassingManager".)"));
    // Where a Manager throws for a missing template, a SceneSingleton gives null.
    EXPECT_EQ(TemplatedService::Instance(), nullptr);

    Device.Temp.Put("resources/Passing.xml", R"(<object name="A"><PassingManager/></object>)");
    Device.Temp.Put("resources/Templated.xml", R"(<object name="B"/>)");
    // The template's name replaces the object names A and B, and the service is there although B
    // lists no component.
    EXPECT_EQ(PassingManager::Instance().Object().Name, "Passing");
    EXPECT_EQ(TemplatedService::Instance()->Object().Name, "Templated");
}

TEST_F(Singletons, OneThatIsReadBeforeItsCreationStaysAndLaterCopiesGo)
{
    const std::string services =
        R"(<object name="A"><SceneService/></object><object name="B"><PlainService/></object>)";
    LoadScene(R"(<object name="Eager"><EagerNeighbour/></object>)" + services);
    const Ref<SceneService> first = SceneService::Instance();
    LoadScene(services);
    EXPECT_EQ(Stage::Current().Roots().size(), 5u);

    UnloadFirstScene();
    EXPECT_EQ(Stage::Current().Roots().size(), 2u);
    EXPECT_EQ(first->Initializations, 1);
    // Two scene starts counted on one object show that it outlived the first scene; a new one
    // would begin at 0.
    EXPECT_EQ(PlainService::Instance().SceneLoads, 2);

    first->Object().DestroyNow();
    EXPECT_FALSE(SceneService::HasInstance());
    // Destroying the instance frees its place: the next one is new, with a count of its own.
    EXPECT_EQ(SceneService::Instance()->Initializations, 1);
}

} // namespace
} // namespace Sample
