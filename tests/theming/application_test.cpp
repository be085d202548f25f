// How a theme reaches what is drawn.

#include "engine/data/content.h"
#include "model/settings/config_data.h"
#include "model/settings/config_source.h"
#include "platform/common/framebuffer.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "theming/properties/property_kinds.h"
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
        Files.Put("themes/ids.xml", fmt::format(R"(<IDs Themes="themes/database"><_IDs><id Name="test">
            <Properties>{}</Properties></id></_IDs></IDs>)",
                                                properties));
        return Build(fmt::format(R"(<object name="Themed"><ThemeUpdater/><ThemeElement ID="E" IDs="test"/>{}</object>)",
                                 contents));
    }

    static void Apply(SceneObject& root, const Asset<Theme>& theme)
    {
        ThemeHelper::ApplyTheme(root.Get<ThemeUpdater>(), theme->ID);
    }

    static Color ColorOf(const SceneObject& object) { return object.Get<Graphic>()->GetColor(); }

    TempFolder Files;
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
    EXPECT_EQ(picture.PixelAt(1, 1), 0xF3F6FBu);

    Apply(root, Dark);
    look();
    EXPECT_EQ(picture.PixelAt(1, 1), 0x10151Fu);
    Apply(root, White);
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
    EXPECT_EQ(ColorOf(root.Child(0)), White->Palette.at("card"));
    EXPECT_EQ(ColorOf(root.Child(1)), White->Palette.at("card"));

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
    EXPECT_EQ(updater->Elements().size(), 1u);

    root.Get<Image>()->SetColor({});
    Apply(root, Dark);
    ThemeHelper::ApplyThemeToScene(Dark->ID, true, "Other", "", true);
    EXPECT_EQ(ColorOf(root), Color());
    ThemeHelper::ApplyThemeToScene(Dark->ID, true, "Root", "", true);
    EXPECT_EQ(ColorOf(root), Dark->Palette.at("card"));
    EXPECT_THROW(ThemeHelper::ApplyState(*root.Child(0).Get<ThemeElement>(), Dark->ID, "Lost"), std::out_of_range);
}

TEST_F(ThemeApplication, TextKindsWriteOnlyWhatIsSet)
{
    const LogCapture log;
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
    EXPECT_EQ(label.GetColor().ToCode(), "#FF0000");
    EXPECT_FALSE(label.IsAutoSized());
    EXPECT_EQ(label.GetSorting(), (Sorting{SortingLayerId("UI"), 3}));
    EXPECT_EQ(label.GetFont()->Name, "Bold");
    EXPECT_EQ(label.GetMaterial()->Name, "HighlightFlat");
    EXPECT_TRUE(log.Contains("No Label component found at Themed"));

    Apply(root, Dark);
    EXPECT_EQ(label.GetColor(), Dark->Palette.at("gold"));
    EXPECT_EQ(label.FontSize(), 30);
}

TEST_F(ThemeApplication, GradientsSpritesAndMeshesChangeThePicture)
{
    Files.Put("wedge.xml", "<Mesh><Points><p>-0.5 -0.5</p><p>0.5 -0.5</p><p>0 0.5</p></Points></Mesh>");
    Files.Put("themes/ids.xml", R"(<IDs Themes="themes/database"><_IDs>
        <id Name="a"><Properties><TextUIGradientProperty><Except><case Themes="Dark">
          <Colors TopLeft="gold" TopRight="gold" BottomLeft="wrong" BottomRight="wrong"/>
        </case></Except></TextUIGradientProperty></Properties></id>
        <id Name="b"><Properties><ImageUISpriteProperty><Except><case Themes="Dark" Value="icon:house"/></Except>
        </ImageUISpriteProperty></Properties></id>
        <id Name="c"><Properties><Object3DMeshProperty><Except><case Themes="Dark" Value="wedge"/></Except>
        </Object3DMeshProperty></Properties></id></_IDs></IDs>)");
    SceneObject& root = Build(R"(<object><Canvas/><object stretch="both"><Image Color="#808080"/></object>
        <object y="200"><Label Text="Sudoku" Size="40"/><ThemeElement IDs="a"/></object>
        <object width="80" height="80"><Image/><ThemeElement IDs="b"/></object>
        <object y="-200" width="80" height="80"><MeshRenderer/><ThemeElement IDs="c"/></object></object>)");
    Platform::Framebuffer picture;
    RunFrames(1);
    picture.Update();

    for (ThemeElement* element : root.GetAllInChildren<ThemeElement>()) {
        const std::vector<uint32_t> before = picture.Pixels();
        ThemeHelper::ApplyThemeToElement(*element, Dark->ID);
        RunFrames(1);
        picture.Update();
        EXPECT_TRUE(picture.Pixels() != before) << element->IDs.front().Key->Name;
    }
}

TEST_F(ThemeApplication, TwoSwapsUnderOneParentHitTheRightSiblings)
{
    Files.Put("sun.xml", R"(<object name="Sun"/>)");
    Files.Put("moon.xml", R"(<object name="Moon"/>)");
    SceneObject& root = BuildWith(R"(<TemplateSceneObjectProperty><Except>
        <repeat theme="White Dark" body="sun moon"><case Themes="$theme"><Value Template="$body"><Details>
          <swap ElementID="E" ReplacePath="0/"/><swap ElementID="E" ReplacePath="2/"/>
          <swap ElementID="E" ReplacePath="9/"/><swap ElementID="Other" ReplacePath="1/"/>
        </Details></Value></case></repeat></Except></TemplateSceneObjectProperty>)",
                                  R"(<object name="A"/><object name="B"/><object name="C"/>)");
    using Names = std::vector<std::string>;

    Apply(root, Dark);
    EXPECT_EQ(Utilities::GetChildrenNames(root), (Names{"Moon", "B", "Moon"}));
    Apply(root, White);
    EXPECT_EQ(Utilities::GetChildrenNames(root), (Names{"Sun", "B", "Sun"}));
}

TEST_F(ThemeApplication, TheConfigurationPicksFromAMaterialPair)
{
    struct Store : Sudoku::ConfigSource {
        Sudoku::ConfigData Data;
        Sudoku::ConfigData& Config() override { return Data; }
    } store;
    StartManager();
    const auto material = [] {
        return Build(R"(<object><SpriteRenderer/><ThemeElement IDs="board/highlight"/></object>)")
            .Get<Graphic>()
            ->GetMaterial()
            ->Name;
    };

    EXPECT_EQ(material(), "HighlightSheen");
    store.Data.AnimatedHighlights = false;
    EXPECT_EQ(material(), "HighlightFlat");
}

} // namespace
} // namespace Brevanto::Themes
