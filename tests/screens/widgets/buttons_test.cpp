// The buttons that the screens share.

#include "engine/assets/template.h"
#include "engine/motion/animator.h"
#include "engine/render/drawing_order.h"
#include "engine/render/label.h"
#include "foundation/localization/localization_manager.h"
#include "screens/widgets/fill_string_button.h"
#include "screens/widgets/text_button.h"
#include "screens/widgets/toggle_button.h"
#include "support/contrast.h"
#include "support/scene_test.h"
#include "theming/theme_helper.h"
#include "theming/theme_manager.h"

namespace Brevanto::Sudoku::UI {
namespace {

using Buttons = SceneTest;
using enum LocalizationKeyEnum;
using enum FontKeyEnum;

// Builds the shared buttons from short markup or from the real keypad template and checks their
// state, their texts and how legible they are. The toggle and text buttons are tested for
// interrupted changes and for a change of language. The digit keys are tested first as plain
// state, then as they are drawn in each theme, where contrast is worked out from the colours that
// end up on the page. In the markup, "@" alone refers to the object that the component sits on.
ToggleButton& MakeToggle()
{
    return Template::Parse(R"(<object name="Row">
        <Button/><Animator Graph="animators/switch"/><Label/><ToggleButton Button="@" LabelMainText="@"/>
        <object name="Switch"><object name="On"/><object name="Knob"><object name="On"/></object></object>
      </object>)")
        .Instantiate<ToggleButton>();
}

TEST_F(Buttons, AQuickSecondTapTurnsASwitchBack)
{
    ToggleButton& toggle = MakeToggle();
    const Animator& animator = *toggle.Object().Get<Animator>();
    // Puts the switch on as a starting point, which is 0 in the animator's State; switching it off
    // moves that value upwards.
    toggle.SetToggle(true, 0, true);
    toggle.SetToggle(false, 0.3f);
    RunSeconds(0.1f);
    // Proves that the turn is under way, so that the next call really interrupts it.
    EXPECT_GT(animator.GetFloat("State"), 0.1f);

    // Arrives 0.1 seconds into a turn of 0.3. It has to replace that turn, or the older one would
    // go on pulling the value up.
    toggle.SetToggle(true, 0.1f);
    RunSeconds(1);
    EXPECT_EQ(animator.GetFloat("State"), 0);
}

TEST_F(Buttons, ALanguageChangeRedrawsKeyedTextsAndLeavesTheRestAlone)
{
    ToggleButton& toggle = MakeToggle();
    // A literal text has no key, so a change of language has nothing to look up and must leave it
    // as it is.
    toggle.InitializeLiteral("As typed", "", true, 0);
    toggle.AddOnClickListener({});
    auto& button = Template::Parse(R"(<object name="Ad">
        <Button/><TextButton Button="@" Title="@Title" Subtitle="@Subtitle"/>
        <object name="Title"><Label/></object><object name="Subtitle"><Label/></object>
      </object>)")
                       .Instantiate<TextButton>();
    // The "3" is an argument of the subtitle. It has to be kept, because the text is built again
    // in the new language and must then read "+3 Tipps".
    button.Initialize(NEW_GAME, BOLD, IAP_HINTS, NORMAL, {}, {"3"});
    button.AddOnClickListener({});
    EXPECT_EQ(button.Title->Text(), "New Game");

    LocalizationManager::Instance()->ChangeLanguage("de");
    EXPECT_EQ(button.Title->Text(), "Neues Spiel");
    EXPECT_EQ(button.Subtitle->Text(), "+3 Tipps");
    EXPECT_EQ(toggle.LabelMainText->Text(), "As typed");
}

TEST_F(Buttons, AKeyIsSwitchedOffWhileItsDigitIsPlacedNineTimes)
{
    auto& key = Template::Parse(R"(<object name="Key" active="false">
        <Button/><Label Text="7"/>
        <FillStringButton Button="@" NumberText="@" FillImage="@Fill" CountText="@Count" Marker="@Marker"/>
        <object name="Fill"><Image Fill="Horizontal"/></object>
        <object name="Count"><Label/></object><object name="Marker"/>
      </object>)")
                    .Instantiate<FillStringButton>();
    // Called while the object is still inactive: the finished state must survive the activation on
    // the next line.
    key.UpdateFillString(9, true);
    key.Object().SetActive(true);
    key.HandleMarker(true);
    // The value comes from the key's label, which reads 7.
    EXPECT_EQ(key.Value(), 7);
    // The marker was asked for just above, but a finished digit keeps it hidden.
    EXPECT_FALSE(key.Button->IsInteractable() || key.Marker->IsActiveSelf());
    EXPECT_EQ(key.CountText->Text(), "");

    // One of the nine is taken back. With 8 placed the key works again and shows the 1 that is
    // left, where 0 left is shown as no text.
    key.UpdateFillString(-1, false);
    EXPECT_TRUE(key.Button->IsInteractable());
    EXPECT_EQ(key.CountText->Text(), "1");
}

TEST_F(Buttons, TheKeyOfAFinishedDigitLiftsAwayAndLeavesTheDigitPlainlyFainterYetLegible)
{
    auto& themes = Template::FromResources("ThemeManager").Instantiate<ThemeManager>();
    themes.Initialize();
    SceneObject& keypad =
        Template::Parse(R"(<object stretch="both"><Canvas/><use template="screens/game/keys"/></object>)")
            .Instantiate();
    // Finished before the themes are applied, so applying a theme must not bring the key's other
    // parts back.
    keypad.FindDescendant("Key5")->Get<FillStringButton>()->UpdateFillString(9, true);

    for (const Asset<Theme>& theme : themes.GetAllThemes()) {
        SCOPED_TRACE(theme->Name);
        for (Themes::ThemeElement* element : keypad.GetAllInChildren<Themes::ThemeElement>())
            Themes::ThemeHelper::ApplyThemeToElement(*element, theme->ID, {}, true);
        RunFrames(1);
        std::vector<PlacedObject> finished;
        for (const PlacedObject& placed : ObjectsInDrawingOrder(Faded::Skip)) {
            // The closing slash limits the match to objects below Key5 and keeps out the key
            // object itself.
            if (placed.Drawn && placed.Object->Path().find("/Key5/") != std::string::npos)
                finished.push_back(placed);
        }
        // Nothing but the digit is left, and it lies on the page under the keypad.
        ASSERT_EQ(finished.size(), 1u);
        // Drawn is held as a more general type, so the cast also checks that what is left is text
        // and not a card or an icon.
        const auto* digit = dynamic_cast<const TextGraphic*>(finished.front().Drawn);
        ASSERT_TRUE(digit);
        EXPECT_EQ(digit->Text(), "5");
        const Color page = theme->Palette.at("page");
        // The fading of the objects and the transparency of the text colour both weaken the digit,
        // so they are multiplied.
        const float alpha = finished.front().Alpha * digit->GetColor().a;
        // Blends the digit over the page before measuring. At an alpha of 0.4, the colour seen is
        // 0.4 of the digit's and 0.6 of the page's.
        const float faint = Contrast(digit->GetColor() * alpha + page * (1 - alpha), page);
        EXPECT_GE(faint, 3);

        const TextGraphic& live = *keypad.FindDescendant("Key4")->FindDescendant("NumberText")->Get<TextGraphic>();
        // The live key still has its card, so its digit is measured against that and not against
        // the page. The finished digit must stand out less than this, yet reach a contrast of 3.
        EXPECT_LT(faint, Contrast(live.GetColor(), theme->Palette.at("card")));
    }
}

} // namespace
} // namespace Brevanto::Sudoku::UI
