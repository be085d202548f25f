// How a theme reaches what is drawn.

#include "engine/data/content.h"
#include "model/settings/config_data.h"
#include "model/settings/config_source.h"
#include "platform/common/framebuffer.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "theming/properties/property_targets.h"
#include "theming/theme_helper.h"
#include "theming_test.h"

#include <fmt/format.h>

namespace Brevanto::Themes {
namespace {

class ThemeApplication : public ThemingTest {
protected:
    /// An object with these contents, whose element has one id with these properties.
    SceneObject& BuildWith(std::string_view properties, std::string_view contents)
    {
        // The id is named test, which is what the element in the object below asks for. The
        // element's own ID, E, is the name that the swaps of a template property refer to.
        Files.Put("themes/ids.xml", fmt::format(R"(<IDs Themes="themes/database"><_IDs><id Name="test">
            <Properties>{}</Properties></id></_IDs></IDs>)",
                                                properties));
        return Build(fmt::format(R"(<object name="Themed"><ThemeUpdater/><ThemeElement ID="E" IDs="test"/>{}</object>)",
                                 contents));
    }

    static void Apply(SceneObject& root, const Asset<Theme>& theme)
    {
        // The root needs a ThemeUpdater of its own, so a test that does not use BuildWith has to
        // put one in its markup.
        ThemeHelper::ApplyTheme(root.Get<ThemeUpdater>(), theme->ID);
    }

    static Color ColorOf(const SceneObject& object) { return object.Get<Graphic>()->GetColor(); }

    TempFolder Files;
    // Declared after Files, whose path it takes, so that it also goes before the folder is
    // deleted.
    ContentOverlay Overlay{Files.Path};
};

TEST_F(ThemeApplication, ThereAndBackGivesTheFirstPicture)
{
    SceneObject& root = Build(R"(<object><Canvas/><ThemeUpdater/>
        <object stretch="both"><Image/><ThemeElement IDs="image/page"/></object>
        <object><Label Text="Sudoku"/><ThemeElement IDs="text/ink"/></object></object>)");
    Platform::Framebuffer picture;
    const auto look = [&] {
        RunFrames(1);
        picture.Update();
        return picture.Pixels();
    };
    const std::vector<uint32_t> first = look();
    // The page image stretches over the whole canvas, so the pixel at 1, 1 shows the page colour
    // and nothing else. It has White's value here although no theme has been applied by hand yet.
    EXPECT_EQ(picture.PixelAt(1, 1), 0xF3F6FBu);

    Apply(root, Dark);
    look();
    EXPECT_EQ(picture.PixelAt(1, 1), 0x10151Fu);
    Apply(root, White);
    // Compared inside EXPECT_TRUE, so that a failure does not print pixel values. Every pixel has
    // to match, so anything that Dark changed and White does not set back shows up here.
    EXPECT_TRUE(look() == first);
}

TEST_F(ThemeApplication, WhatIsShownOrMadeLateHasTheCurrentTheme)
{
    Sudoku::ThemeManager& manager = StartManager();
    SceneObject& root = Build(R"(<object><ThemeUpdater/>
        <object active="false"><Image/><ThemeElement IDs="image/card"/></object>
        <object><Image/><ThemeElement IDs="image/White.card"/></object></object>)");
    manager.SetCurrentTheme(Dark->ID);
    manager.ApplyThemeToThemeUpdater(root.Get<ThemeUpdater>());
    // The pass for Dark has left both children with White's card colour: the first because it is
    // inactive, the second because its id names White itself.
    EXPECT_EQ(ColorOf(root.Child(0)), White->Palette.at("card"));
    EXPECT_EQ(ColorOf(root.Child(1)), White->Palette.at("card"));

    // The copy is taken while its source still wears White. After that no further pass is made, so
    // SetActive alone has to bring both the source and the copy to Dark.
    SceneObject& copy = Instantiate(root.Child(0), &root);
    for (SceneObject* late : {&root.Child(0), &copy}) {
        late->SetActive(true);
        EXPECT_EQ(ColorOf(*late), Dark->Palette.at("card"));
    }
}

TEST_F(ThemeApplication, APassSkipsWhatHasTheThemeAndLeavesStatesToTheirOwner)
{
    SceneObject& root = Build(R"(<object><ThemeUpdater/><Image/><ThemeElement ID="Root" IDs="image/card"/>
        <object><SpriteRenderer/><ThemeElement IDs="cell/background"/></object></object>)");
    ThemeUpdater* updater = root.Get<ThemeUpdater>();
    Apply(root, Dark);
    // The tree has two elements, but the one on cell/background takes its look by state and is not
    // among those that the updater handles.
    EXPECT_EQ(updater->Elements().size(), 1u);

    // A colour that no pass would write, as a marker. It must outlive a second pass for the theme
    // that the root already has, and a pass meant for the element ID Other; only the pass that
    // names Root may put Dark's card colour back.
    root.Get<Image>()->SetColor({});
    Apply(root, Dark);
    ThemeHelper::ApplyThemeToScene(Dark->ID, true, "Other", "", true);
    EXPECT_EQ(ColorOf(root), Color());
    ThemeHelper::ApplyThemeToScene(Dark->ID, true, "Root", "", true);
    EXPECT_EQ(ColorOf(root), Dark->Palette.at("card"));
    // An unknown state is refused with an exception, not passed over in silence.
    EXPECT_THROW(ThemeHelper::ApplyState(*root.Child(0).Get<ThemeElement>(), Dark->ID, "Lost"), std::out_of_range);
}

TEST_F(ThemeApplication, TextKindsWriteOnlyWhatIsSet)
{
    const LogCapture log;
    // Each property leaves something out. The colour has a case for Dark only, the size asks for
    // AutoSize with a MinSize but no MaxSize, the world font names a material but no font, and the
    // last property is for a Label, which this object does not have.
    SceneObject& root = BuildWith(R"(
        <TextWorldColorProperty><Except><case Themes="Dark" Value="gold"/></Except></TextWorldColorProperty>
        <TextWorldSizeProperty AutoSize="true" MinSize="10">
          <Except><case Themes="Dark" AutoSize="false" Size="30"/></Except></TextWorldSizeProperty>
        <TextWorldLayerProperty Layer="UI" Order="3"/>
        <TextWorldFontProperty Material="themes/materials#HighlightFlat"/>
        <TextUIFontProperty/>)",
                                  R"(<WorldLabel Color="#FF0000" Size="12" Font="themes/fonts#Bold"/>)");
    const WorldLabel& label = *root.Get<WorldLabel>();

    Apply(root, White);
    // White has no colour case, so the label keeps the red of its own markup. In the same way it
    // stays without auto size and keeps the font Bold, while the sorting and the material, which
    // are set, do change.
    EXPECT_EQ(label.GetColor().ToCode(), "#FF0000");
    EXPECT_FALSE(label.IsAutoSized());
    EXPECT_EQ(label.GetSorting(), (Sorting{SortingLayerId("UI"), 3}));
    EXPECT_EQ(label.GetFont()->Name, "Bold");
    EXPECT_EQ(label.GetMaterial()->Name, "HighlightFlat");
    EXPECT_TRUE(log.Contains("No Label component found at Themed"));

    Apply(root, Dark);
    EXPECT_EQ(label.GetColor(), Dark->Palette.at("gold"));
    // Dark's case turns AutoSize off and gives a Size, so here the 12 of the markup gives way to
    // 30.
    EXPECT_EQ(label.FontSize(), 30);

    // Only white with an alpha of exactly 0 leaves a colour as it is.
    TextWorldColorProperty faint;
    faint.Values.Add(White->ID, {1, 1, 1, 0.001f});
    ThemeHelper::ApplyPropertyToWorld(*root.Get<ThemeElement>(), &faint, false, White->ID, false, "");
    EXPECT_EQ(label.GetColor(), (Color{1, 1, 1, 0.001f}));
}

/// A target, an object that wears it, and how the Dark theme changes it.
struct Target {
    // Used three times over: as the tag of the property, as the name of the id that holds it, and
    // by its prefix to decide whether the object needs a Canvas.
    std::string_view Class;
    /// The property's fields, which hold in every theme.
    std::string_view Fields;
    /// The fields of its Dark case; or, after a ">", what the case holds.
    std::string_view Dark;
    // Markup placed inside the 200 by 60 object named Themed, ahead of its ThemeElement.
    std::string Object;
    /// Objects drawn after it, which lie over it unless a sorting layer lifts it.
    std::string Above = "";
};

TEST_F(ThemeApplication, EveryTargetChangesThePicture)
{
    Files.Put("wedge.xml", "<Mesh><Points><p>-0.5 -0.5</p><p>0.5 -0.5</p><p>0 0.5</p></Points></Mesh>");
    Files.Put("tints.xml", R"(<materials><Material name="Red"><Colors _Color="#FF0000"/></Material></materials>)");
    Files.Put("moon.xml", R"(<object name="Moon" width="30" height="30"><Image Color="#FF0000"/></object>)");
    const std::string text = R"(Text="Sudoku" Size="40" Color="#202020")";
    // As large as Themed and drawn after it, so it hides Themed while both are on the Default
    // layer. The two layer rows change the picture only if Dark really moves them to the layer
    // Cover.
    const std::string cover = R"(<object width="200" height="60"><SpriteRenderer Color="#0000FF"/></object>)";
    // The values must differ visibly from the object's own markup, or the row could not fail or
    // pass for the right reason. Names such as wrong and gold are palette keys, which each theme
    // turns into a colour.
    const Target targets[] = {
        {"ImageUIColorProperty", "", R"(Value="wrong")", R"(<Image Color="#808080"/>)"},
        {"ImageUIMaterialProperty", "", R"(Value="tints#Red")", "<Image/>"},
        {"ImageUISpriteProperty", "", R"(Value="icon:house")", R"(<Image Color="#808080"/>)"},
        {"Object3DMaterialProperty", "", R"(Value="tints#Red")", R"(<MeshRenderer Mesh="wedge"/>)"},
        {"Object3DMeshProperty", "", R"(Value="wedge")", R"(<MeshRenderer Color="#808080"/>)"},
        {"Object3DRendererProperty", R"(Value="true")", R"(Value="false")",
         R"(<MeshRenderer Mesh="wedge" Color="#808080"/>)"},
        {"TemplateSceneObjectProperty", "",
         R"(><Value Template="moon"><Details><swap ElementID="E" ReplacePath="0/"/></Details></Value></case)",
         R"(<object width="30" height="30"><Image Color="#808080"/></object>)"},
        {"SpriteRendererColorProperty", "", R"(Value="wrong")", R"(<SpriteRenderer Color="#808080"/>)"},
        {"SpriteRendererLayerProperty", R"(Layer="Default" Order="0")", R"(Layer="Cover")",
         R"(<SpriteRenderer Color="#FF0000"/>)", cover},
        {"SpriteRendererMaterialProperty", "", R"(Value="tints#Red")", "<SpriteRenderer/>"},
        {"SpriteRendererSpriteProperty", "", R"(Value="icon:house")", R"(<SpriteRenderer Color="#808080"/>)"},
        {"TextUIColorProperty", "", R"(Value="wrong")", "<Label " + text + "/>"},
        {"TextUIFontProperty", "", R"(Font="themes/fonts#Bold")", "<Label " + text + "/>"},
        {"TextUIGradientProperty", "",
         R"(><Colors TopLeft="gold" TopRight="gold" BottomLeft="wrong" BottomRight="wrong"/></case)",
         "<Label " + text + "/>"},
        {"TextUISizeProperty", "", R"(Size="20")", "<Label " + text + "/>"},
        {"TextWorldColorProperty", "", R"(Value="wrong")", "<WorldLabel " + text + "/>"},
        {"TextWorldFontProperty", "", R"(Font="themes/fonts#Bold")", "<WorldLabel " + text + "/>"},
        {"TextWorldGradientProperty", "",
         R"(><Colors TopLeft="gold" TopRight="gold" BottomLeft="wrong" BottomRight="wrong"/></case)",
         "<WorldLabel " + text + "/>"},
        {"TextWorldLayerProperty", R"(Layer="Default" Order="0")", R"(Layer="Cover")", "<WorldLabel " + text + "/>",
         cover},
        {"TextWorldSizeProperty", "", R"(Size="20")", "<WorldLabel " + text + "/>"},
    };
    // A property class without a row in the table stops the test here, so a new class cannot be
    // forgotten.
    ASSERT_EQ(std::size(targets), Constants::AllProperties().size());

    std::string ids;
    for (const Target& target : targets) {
        // A row that starts with ">" closes the opening tag itself and leaves the last ">" to the
        // format: "><Value/></case" becomes <case Themes="Dark"><Value/></case>. Any other row is
        // a list of attributes: Size="20" becomes <case Themes="Dark" Size="20"/>.
        const std::string dark = target.Dark.starts_with('>') ? fmt::format(R"(<case Themes="Dark"{}>)", target.Dark)
                                                              : fmt::format(R"(<case Themes="Dark" {}/>)", target.Dark);
        ids += fmt::format(R"(<id Name="{0}"><Properties><{0} {1}><Except>{2}</Except></{0}></Properties></id>)",
                           target.Class, target.Fields, dark);
    }
    // All the ids go into one file, written once before the first object is built.
    Files.Put("themes/ids.xml", fmt::format(R"(<IDs Themes="themes/database"><_IDs>{}</_IDs></IDs>)", ids));

    Platform::Framebuffer picture;
    const auto look = [&] {
        RunFrames(1);
        picture.Update();
        return picture.Pixels();
    };
    for (const Target& target : targets) {
        SCOPED_TRACE(target.Class);
        const bool onCanvas = target.Class.starts_with("ImageUI") || target.Class.starts_with("TextUI");
        SceneObject& root = Build(fmt::format(R"(<object x="270" y="480">{}
            <object name="Themed" width="200" height="60">{}<ThemeElement ID="E" IDs="{}"/></object>{}</object>)",
                                              onCanvas ? "<Canvas/>" : "", target.Object, target.Class, target.Above));
        const std::vector<uint32_t> white = look();
        // Goes to the one element directly, as these objects have no ThemeUpdater.
        ThemeHelper::ApplyThemeToElement(*root.Find("Themed")->Get<ThemeElement>(), Dark->ID);
        EXPECT_TRUE(look() != white);
        // Gone at once, so that the next row's first picture has no trace of this one.
        root.DestroyNow();
    }
}

TEST_F(ThemeApplication, TwoSwapsUnderOneParentHitTheRightSiblings)
{
    Files.Put("sun.xml", R"(<object name="Sun"/>)");
    Files.Put("moon.xml", R"(<object name="Moon"/>)");
    // The repeat pairs White with sun and Dark with moon. Of the four swaps only the first two can
    // act: there is no child 9, and the element is not called Other.
    SceneObject& root = BuildWith(R"(<TemplateSceneObjectProperty><Except>
        <repeat theme="White Dark" body="sun moon"><case Themes="$theme"><Value Template="$body"><Details>
          <swap ElementID="E" ReplacePath="0/"/><swap ElementID="E" ReplacePath="2/"/>
          <swap ElementID="E" ReplacePath="9/"/><swap ElementID="Other" ReplacePath="1/"/>
        </Details></Value></case></repeat></Except></TemplateSceneObjectProperty>)",
                                  R"(<object name="A"/><object name="B"/><object name="C"/>)");
    using Names = std::vector<std::string>;

    Apply(root, Dark);
    // The first swap must leave the new object at index 0. If it were added at the end instead,
    // the path "2/" would no longer mean C.
    EXPECT_EQ(Utilities::GetChildrenNames(root), (Names{"Moon", "B", "Moon"}));
    Apply(root, White);
    // A second theme finds the same two places again, although A and C are long gone and Moons
    // stand there.
    EXPECT_EQ(Utilities::GetChildrenNames(root), (Names{"Sun", "B", "Sun"}));
}

TEST_F(ThemeApplication, TheConfigurationPicksFromAMaterialPair)
{
    struct Store : Sudoku::ConfigSource {
        Sudoku::ConfigData Data;
        Sudoku::ConfigData& Config() override { return Data; }
    } store;
    StartManager();
    // Builds a new object at each call, so the second answer shows the choice made under the
    // changed setting and not a material kept from the first object.
    const auto material = [] {
        return Build(R"(<object><SpriteRenderer/><ThemeElement IDs="board/highlight"/></object>)")
            .Get<Graphic>()
            ->GetMaterial()
            ->Name;
    };

    EXPECT_EQ(material(), "HighlightSheen");
    // Config answers with a reference to Data, so the change is seen at the next call without
    // anything being announced.
    store.Data.AnimatedHighlights = false;
    EXPECT_EQ(material(), "HighlightFlat");
}

} // namespace
} // namespace Brevanto::Themes
