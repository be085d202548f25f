#include "engine/render/graphic.h"
#include "theming_test.h"

namespace Brevanto::Sudoku {
namespace {

using Quorrel::Localization::LocalizationKeyEnum;
using Themes::ThemeColoursEnum;
using ThemeChoice = ThemingTest;

std::string SavedID()
{
    return ThemesData::Load(ThemesData::FileName).CurrentTheme;
}

TEST_F(ThemeChoice, StartsWhiteAndIsSavedAtAPause)
{
    ThemeManager& manager = StartManager();
    EXPECT_EQ(manager.GetCurrentThemeLocalizedKey(), LocalizationKeyEnum::THEME_WHITE);

    manager.SetCurrentTheme(AsciiUpper(Dark->ID));
    EXPECT_EQ(manager.GetCurrentThemeName(), "White");
    manager.SetCurrentTheme(Dark->ID);
    EXPECT_EQ(manager.ThemesDatabase->CurrentTheme(), Dark->ID);
    EXPECT_EQ(manager.GetColorCode(ThemeColoursEnum::Month_Color), "#7FB0FF");
    EXPECT_EQ(manager.GetColorCode(ThemeColoursEnum::None), "#154D66");
    EXPECT_EQ(SavedID(), "");

    Loop.SetPaused(true);
    EXPECT_EQ(SavedID(), Dark->ID);
    manager.DeleteData();
    EXPECT_EQ(manager.GetCurrentThemeName(), "White");
}

TEST_F(ThemeChoice, AnUnknownSavedIDStaysAndTemplatesKeepTheirOwnLook)
{
    ThemesData saved = ThemesData::Load(ThemesData::FileName);
    saved.CurrentTheme = "retired";
    saved.Save();
    ThemeManager& manager = StartManager();
    SceneObject& root = Build(R"(<object><ThemeUpdater/><Label/><ThemeElement IDs="text/ink"/></object>)");
    manager.ApplyThemeToThemeUpdater(root.Get<Themes::ThemeUpdater>());
    manager.SaveData();

    EXPECT_EQ(manager.GetCurrentTheme(), nullptr);
    EXPECT_EQ(manager.GetColorCode(ThemeColoursEnum::Month_Color), "#154D66");
    EXPECT_EQ(root.Get<Graphic>()->GetColor(), White->Palette.at("ink"));
    EXPECT_EQ(SavedID(), "retired");
}

} // namespace
} // namespace Brevanto::Sudoku
