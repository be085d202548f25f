// Templates: what they build, and the errors that they report.

#include "engine/assets/bundle.h"
#include "engine/assets/template.h"
#include "engine/data/content.h"
#include "engine/render/graphic.h"
#include "engine/ui/layout.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Small pieces of markup are parsed and instantiated, and the resulting objects are compared with
// what the text asked for. Sample offers one field of each form and notes whether its reference
// was already bound when it was created. The fixture writes shared files to a temporary folder and
// lays that over the content, so that markup can name them as "row" or "finishes#Thick". Tests add
// further files to the same folder before they use them.
struct Sample final : Component {
    std::string Text = "default";
    int Count = 0;
    std::vector<int> Numbers;
    std::map<std::string, std::string> Names;
    Ref<SceneObject> Target;
    std::vector<Ref<Sample>> Peers;
    Asset<Material> Finish;
    Template Spawn;
    bool SawTargetWhenCreated = false;

    void Describe(Fields& fields) override
    {
        // These names are the ones that markup uses for attributes and child elements; a name not
        // described here is reported as an unknown field.
        fields("Text", Text)("Count", Count)("Numbers", Numbers)("Names", Names);
        fields("Target", Target)("Peers", Peers)("Finish", Finish)("Spawn", Spawn);
    }

    void OnCreated() override { SawTargetWhenCreated = static_cast<bool>(Target); }
};

REGISTER_COMPONENT(Sample);

class Templates : public SceneTest {
protected:
    Templates()
    {
        // The attributes of the template are its parameters with their defaults. "$$" stands for a
        // plain dollar sign, "slot" marks where the children given by a user go, and "if" decides
        // whether an object is built at all.
        Files.Put("row.xml", R"(<template text="Row" count="" extra="false">
            <object name="Row" width="10">
              <Sample Text="$text costs $$1" Count="$count" Target="@Body"/>
              <object name="Body"><object name="First"/><slot/><object name="Last"/></object>
              <object name="Extra" if="$extra"/>
            </object></template>)");
        Files.Put("finishes.xml", R"(<list><Material name="Thick" OutlineWidth="3"/></list>)");
    }

    // "test.xml" is only a label for error messages; no such file is read.
    static SceneObject& Build(std::string_view text) { return Template::Parse(text, "test.xml").Instantiate(); }

    static std::vector<std::string> ChildNames(const SceneObject* parent)
    {
        std::vector<std::string> names;
        for (const SceneObject* child : parent->Children())
            names.push_back(child->Name);
        return names;
    }

    TempFolder Files;
    // Must stay below Files: members are built in the order of declaration, and this one needs the
    // folder's path. It is also taken down first, while the folder still exists.
    ContentOverlay Overlay{Files.Path};
};

TEST_F(Templates, ReadFieldsOfEveryForm)
{
    // The entry form of Names allows keys such as "1", which XML does not accept as attribute
    // names. Both forms fill the same map.
    const Sample& sample = *Build(R"(<object><Sample enabled="false" Numbers="1 2" Finish="finishes#Thick" Spawn="row">
        <Text>Hello</Text><Names a="x"><entry key="1" value="y"/></Names></Sample></object>)")
                                .Get<Sample>();

    EXPECT_FALSE(sample.IsEnabled());
    EXPECT_EQ(sample.Text, "Hello");
    EXPECT_THAT(sample.Numbers, ElementsAre(1, 2));
    EXPECT_EQ(sample.Names, (std::map<std::string, std::string>{{"1", "y"}, {"a", "x"}}));
    EXPECT_EQ(sample.Finish, LoadAsset<Material>("finishes#Thick"));
    EXPECT_EQ(sample.Finish->OutlineWidth, 3);
    // A template's name is that of its root object, "Row", and not that of its file, "row".
    EXPECT_EQ(sample.Spawn.Name(), "Row");
}

TEST_F(Templates, PlaceObjects)
{
    SceneObject& root = Build(R"(<object width="200" height="100">
        <object anchor="top" stretch="x" inset="10 0 30 0" y="-5" height="20" grow="2"/></object>)");

    EXPECT_EQ(root.Child(0).Place().Size(), (Vec2{160, 20}));
    // The insets leave 10 to 170 of a width of 200, so the centre is 90, which is 10 left of the
    // parent's centre. Upwards, the parent's top is at 50, and y takes off 5.
    EXPECT_EQ(root.Child(0).Place().LocalPosition(), (Vec2{-10, 45}));
    EXPECT_EQ(root.Child(0).Get<LayoutItem>()->Grow, 2);
}

TEST_F(Templates, UseAmendsATemplateAndHandsOnItsSlot)
{
    // This template has no slot of its own. Children given to it go on to the slot of "row", after
    // its own Badge.
    Files.Put("wide_row.xml", R"(<template text="Wide">
        <use template="row" text="$text" width="99" extra="true"><object name="Badge"/></use></template>)");
    // The lists of a repeat advance together: first n=1 with "one", then n=2 with "two". A Sample
    // inside a use amends the one that the template has, and "in" reaches an object within the
    // template by name.
    SceneObject& root = Build(R"(<object><repeat n="1 2" word="one two">
        <use template="wide_row" name="Row$n" text="$word">
          <Sample Count="$n"/><object name="Mine"/><in name="Last" active="false"><Sample/></in>
        </use></repeat><use template="row"/></object>)");

    // The repeat leaves no object of its own; its results become direct children.
    EXPECT_THAT(ChildNames(&root), ElementsAre("Row1", "Row2", "Row"));
    EXPECT_THAT(ChildNames(root.Find("Row")), ElementsAre("Body"));
    SceneObject& row = root.Child(1);
    EXPECT_THAT(ChildNames(&row), ElementsAre("Body", "Extra"));
    EXPECT_THAT(ChildNames(row.Find("Body")), ElementsAre("First", "Badge", "Mine", "Last"));
    EXPECT_EQ(row.Place().Size().x, 99);
    // Text still comes from the template although the use names Sample again, because only Count
    // was amended.
    EXPECT_EQ(row.Get<Sample>()->Text, "two costs $1");
    EXPECT_EQ(row.Get<Sample>()->Count, 2);
    EXPECT_FALSE(row.Find("Body/Last")->IsActiveSelf());
    EXPECT_TRUE(row.Find("Body/Last")->Get<Sample>());
}

TEST_F(Templates, ReferencesFindTheNearestAndAreBoundBeforeAnythingWakes)
{
    const Template list = Template::Parse(R"(<object>
        <use template="row" name="A"/>
        <use template="row" name="B"><object name="Deep"><Sample Target="@Last" Peers="@ @A @B"/></object></use>
        </object>)");
    // The first instance stays on the stage, so the second must bind to its own objects and not to
    // equally named ones in the first.
    list.Instantiate();
    SceneObject& root = list.Instantiate();

    const Sample* deep = root.Find("B/Body/Deep")->Get<Sample>();
    // Both rows have a "Last"; the one in the same row as Deep is nearer.
    EXPECT_EQ(deep->Target.Get(), root.Find("B/Body/Last"));
    EXPECT_TRUE(deep->SawTargetWhenCreated);
    ASSERT_EQ(deep->Peers.size(), 3u);
    // A bare "@" means the object that holds the reference. For a field of component type, a
    // reference yields the Sample on the named object.
    EXPECT_EQ(deep->Peers[0].Get(), deep);
    EXPECT_EQ(deep->Peers[1]->Target.Get(), root.Find("A/Body"));
    EXPECT_EQ(deep->Peers[2]->Target.Get(), root.Find("B/Body"));
}

TEST_F(Templates, ErrorsNameTheFileAndTheLineAndLeaveNothingBehind)
{
    Files.Put("loop.xml", R"(<use template="loop"/>)");
    const std::pair<std::string, std::string> cases[] = {
        {"<Nothing/>", "test.xml:2: unknown component \"Nothing\""},
        {"<Sample\nColour='1'/>", "test.xml:3: unknown field \"Colour\""},
        {"<Sample Count='1.5'/>", "test.xml:2: Count: expected a whole number"},
        {"<Sample Target='@Nobody'/>", "test.xml:2: Target: unknown reference"},
        {"<Sample Peers='@Bare'/><object name='Bare'/>", "test.xml:2: Peers: \"@Bare\" has no component"},
        {"<Sample Finish='finishes#Thin'/>", "test.xml:2: Finish: finishes.xml: there is no entry"},
        {"<Sample Spawn='missing'/>", "test.xml:2: Spawn: missing.xml"},
        {"<object anchor='middle'/>", "test.xml:2: anchor: unknown choice"},
        {"<object name='$who'/>", "test.xml:2: unknown parameter \"who\""},
        {"<use template='row' txet=''/>", "test.xml:2: unknown parameter \"txet\""},
        {"<use template='row' count='many'/>", "row.xml:3: Count"},
        {"<use template='row'><in name='Foot'/></use>", "test.xml:2: the template has no object"},
        {"<use template='loop'/>", "uses itself"},
        {"<repeat a='1 2' b='1'/>", "test.xml:2: \"b\" has 1 words"},
        {"<object", "test.xml:2:"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { Build("<object>\n" + bad.first + "</object>"); },
                    ThrowsMessage<ContentError>(HasSubstr(bad.second)));
        // A failed build must take away whatever it had already put on the stage; otherwise the
        // next case would find it there as well.
        EXPECT_TRUE(Stage::Current().Roots().empty()) << bad.first;
    }
}

TEST_F(Templates, ASceneIsBoundAcrossItsRoots)
{
    Files.Put("scenes/Two.xml", R"(<scene><object name="A"><Sample Target="@B"/></object>
        <object name="B" active="false"/></scene>)");
    Stage::Current().LoadScene("Two");

    const Sample* sample = Stage::Current().Find("/A")->Get<Sample>();
    // B comes later in the file and is inactive, yet A's reference to it is bound before A is
    // created.
    EXPECT_TRUE(sample->SawTargetWhenCreated);
    EXPECT_FALSE(sample->Target->IsActiveSelf());
}

TEST_F(Templates, ACopyCarriesLiveValuesAndFollowsInnerReferences)
{
    SceneObject& root = Build(R"(<object name="Outer"><Sample/>
        <use template="row"><Sample Peers="@Outer @" Finish="finishes#Thick" Spawn="row"/></use></object>)");
    Sample& source = *root.Child(0).Get<Sample>();
    // Changed after the build, so the copy can have it only from the live component and not from
    // the markup.
    source.Names["added"] = "later";

    SceneObject& copy = Instantiate(source.Object(), &root);

    const Sample& twin = *copy.Get<Sample>();
    EXPECT_EQ(twin.Names, source.Names);
    EXPECT_EQ(twin.Finish, source.Finish);
    EXPECT_EQ(twin.Spawn, source.Spawn);
    // A reference to something inside the copied object moves to its counterpart in the copy. One
    // that points outside, like "@Outer", keeps its target.
    EXPECT_EQ(twin.Target.Get(), copy.Find("Body"));
    EXPECT_EQ(twin.Peers.at(0).Get(), root.Get<Sample>());
    EXPECT_EQ(twin.Peers.at(1).Get(), &twin);
}

TEST_F(Templates, ABundleLoadsByNameAndForgetsOnUnload)
{
    Files.Put("bundle.xml", R"(<Bundle><Assets Row="row"/></Bundle>)");
    EXPECT_FALSE(Bundle::Open("absent"));
    Bundle bundle = Bundle::Open("bundle").value();
    const Template row = bundle.LoadTemplate("Row");

    // An unknown name gives an empty template and does not throw.
    EXPECT_FALSE(bundle.LoadTemplate("Column"));
    EXPECT_EQ(bundle.LoadTemplate("Row"), row);
    bundle.Unload();
    // The handle loaded earlier is still held here, so a bundle that went on handing out its
    // remembered template would compare equal.
    EXPECT_NE(bundle.LoadTemplate("Row"), row);
}

} // namespace
