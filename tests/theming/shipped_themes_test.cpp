// The themes that ship are complete and legible.

#include "model/puzzle/board_state.h"
#include "support/contrast.h"
#include "theming/properties/property_kinds.h"
#include "theming/theme_helper.h"
#include "theming_test.h"

namespace Brevanto::Themes {
namespace {

using ShippedThemes = ThemingTest;
using Sudoku::BoardState;

TEST_F(ShippedThemes, TextIsLegibleOnItsBackgrounds)
{
    // A palette key for text, and the keys of the backgrounds it has to be read on. A new pairing
    // in the game's screens needs its place here to be checked.
    const std::pair<std::string, std::vector<std::string>> uses[] = {
        {"ink", {"page", "card", "accent_soft", "track", "correct_cell"}},
        {"soft", {"page", "card", "accent_soft"}},
        {"accent", {"page", "card", "accent_soft"}},
        {"on_accent", {"accent"}},
        {"on_gold", {"gold"}},
        {"correct", {"page", "card", "correct_cell"}},
        {"wrong", {"page", "card", "wrong_cell"}},
        {"note", {"card", "highlight", "selected"}},
        {"entry", {"card", "highlight", "selected"}},
    };
    for (const Asset<Theme>& theme : StartManager().GetAllThemes()) {
        // No theme may lack a key that White has, or have one that White lacks. This runs before
        // the lookups below, where a missing key would throw and say less.
        EXPECT_TRUE(std::ranges::equal(std::views::keys(theme->Palette), std::views::keys(White->Palette)));
        EXPECT_NE(Sudoku::ThemeManager::TitleKeyOf(theme->Name), Sudoku::LocalizationKeyEnum::None) << theme->Name;
        // The month colour is kept in Colours and not in the palette, so the table above cannot
        // cover it.
        EXPECT_GE(Contrast(theme->Colours.At("Month_Color"), theme->Palette.at("card")), 4.5f);
        const auto contrast = [&](const std::string& text, const std::string& background) {
            return Contrast(theme->Palette.at(text), theme->Palette.at(background));
        };
        for (const auto& [text, backgrounds] : uses) {
            for (const std::string& background : backgrounds)
                EXPECT_GE(contrast(text, background), 4.5f) << theme->Name << ": " << text << " on " << background;
        }
        // What cannot be played, such as a day to come or the key of a finished digit, is plainly fainter than any
        // text that can, yet still legible.
        for (const std::string background : {"page", "card"}) {
            EXPECT_GE(contrast("disabled", background), 3) << theme->Name << ": disabled on " << background;
            EXPECT_LT(contrast("disabled", background), contrast("soft", background))
                << theme->Name << " " << background;
        }
    }
}

TEST_F(ShippedThemes, ACellHasALegibleLookInEveryState)
{
    // The background is on the cell itself; of its children, 0 is the outline, 1 the digit and 2
    // the note. The references taken below rely on that order.
    SceneObject& cell = Build(R"(<object><SpriteRenderer/><ThemeElement IDs="cell/background"/>
        <object><SpriteRenderer/><ThemeElement IDs="cell/outline"/></object>
        <object><WorldLabel/><ThemeElement IDs="cell/digit"/></object>
        <object><WorldLabel/><ThemeElement IDs="cell/note"/></object></object>)");
    const Graphic& background = *cell.Get<Graphic>();
    const WorldLabel& digit = *cell.Child(1).Get<WorldLabel>();
    Sudoku::ThemeManager& manager = StartManager();
    std::vector<std::string> states;
    for (const BoardState state : EnumValues<BoardState>())
        states.push_back(NameOf(state));
    // The database's list must have the names of the enum in the enum's own order, with none
    // missing or added.
    EXPECT_EQ(manager.StatefulDatabase->States, states);

    for (const Asset<Theme>& theme : manager.GetAllThemes()) {
        for (const std::string& state : states) {
            SCOPED_TRACE(theme->Name + " " + state);
            for (ThemeElement* element : cell.GetAllInChildren<ThemeElement>()) {
                // Clears what the state before has left. Without this, a state that sets no colour
                // would pass with the last one's.
                element->Object().Get<Graphic>()->SetColor(UnchangedColor);
                ThemeHelper::ApplyState(*element, theme->ID, state);
                // Each of the four parts must end up fully opaque. The contrast below compares the
                // digit with the cell behind it, and holds only if neither lets anything through.
                EXPECT_EQ(element->Object().Get<Graphic>()->GetColor().a, 1);
            }
            EXPECT_GE(Contrast(digit.GetColor(), background.GetColor()), 4.5f);
            // Digits in the states whose names begin with Normal are bold, the others regular.
            EXPECT_EQ(digit.GetFont()->Weight, state.starts_with("Normal") ? 700 : 400);
            // The outline is switched on for the selected states alone, so applying any other
            // state after one of them must switch it off again.
            EXPECT_EQ(cell.Child(0).Get<Graphic>()->IsEnabled(), state.ends_with("_Selected"));
        }
    }
}

} // namespace
} // namespace Brevanto::Themes
