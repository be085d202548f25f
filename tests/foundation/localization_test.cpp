// Looking texts up, changing the language, and the languages that ship.

#include "engine/assets/template.h"
#include "engine/data/content.h"
#include "engine/ui/layout.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localized_text.h"
#include "support/log_capture.h"
#include "support/scene_test.h"
#include "support/test_data.h"

#include <gmock/gmock.h>

#include <set>

using namespace Quorrel::Localization;
using enum LocalizationKeyEnum;
using enum FontKeyEnum;

namespace {

// Checks text lookup, the change of language and the setters that put texts and fonts on labels.
// Tests either load the manager that ships, to examine the real languages, or a small one over the
// test database, to reach missing texts, disabled codes and absent fonts. The setters are not
// handed a manager, so a test has to create one before it calls them. The two numbers are pinned
// because the language data is looked up by a key's numeric value.
static_assert(static_cast<int>(YES) == -482314461 && static_cast<int>(APPRATER_FEEDBACK) == 182533939);

// Collects the placeholders of a text without their closing brace: "line {0} is {1}" gives "{0"
// and "{1". A multiset ignores their order, which translations may change, but still notices one
// that is repeated or dropped. A brace that is never closed takes the rest of the text.
std::multiset<std::string> Places(const std::string& text)
{
    std::multiset<std::string> places;
    for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
        places.insert(text.substr(at, text.find('}', at) - at));
    return places;
}

class Localization : public SceneTest {
protected:
    static LocalizationManager& Shipped()
    {
        return Template::FromResources("LocalizationManager").Instantiate<LocalizationManager>();
    }

    static LocalizationManager& Sample()
    {
        return Template::Parse(R"(<object name="L"><LocalizationManager _Database="test/database"/></object>)")
            .Instantiate<LocalizationManager>();
    }

    // `Sample` finds its database through this overlay, so it has to be in place before a test
    // body runs.
    ContentOverlay Content{TestData("localization")};
    Label& Text = SceneObject::Create("Text").Add<Label>();
};

TEST_F(Localization, EveryLanguageHasExactlyTheKeysAndPlacesOfEnglishAndGlyphsForThem)
{
    LocalizationManager& manager = Shipped();
    const auto database = LoadAsset<LocalizationDatabase>("languages/database");
    const auto english = database->GetLocalization("en").Data();
    std::vector<LocalizationKeyEnum> keys = EnumValues<LocalizationKeyEnum>();
    // `None` stands for no text at all, so no language has an entry for it.
    std::erase(keys, LocalizationKeyEnum::None);

    ASSERT_EQ(manager.GetSupportedLanguages().size(), 12u);
    for (const auto& [code, name] : manager.GetSupportedLanguages()) {
        manager.ChangeLanguage(code);
        // An equal count rules out surplus entries, and the bracket check below rules out missing
        // ones; together they prove that the keys are the same.
        EXPECT_EQ(database->GetLocalization(code).Data()->Texts.Count(), std::ssize(keys)) << code;
        std::string everything = name;
        for (const LocalizationKeyEnum key : keys) {
            const std::string text = manager.GetTextValue(key);
            EXPECT_FALSE(text.starts_with('[')) << code << text;
            EXPECT_EQ(Places(text), Places(english->Texts.At(static_cast<int>(key)))) << code << " " << NameOf(key);
            everything += text;
        }
        // One label is given the language's name and all its texts together, so a single glyph
        // check covers them.
        SetLocalizedTextLiteral(Text, everything, NORMAL);
        EXPECT_FALSE(Text.LacksGlyphs()) << code;
        EXPECT_EQ(Text.IsRightToLeft(), code == "ar");
        EXPECT_EQ(RowsRunRightToLeft(), code == "ar") << code;
    }
}

TEST_F(Localization, UnknownAndDisabledCodesFallBackAndOnlyARealChangeIsAnnounced)
{
    LocalizationManager& manager = Sample();
    std::vector<std::string> announced;
    manager.RegisterCallback(Text, [&] { announced.push_back(manager.CurrentLanguageCode()); });
    // Case is ignored, and a code that is unknown or switched off leads to "en". The first three
    // codes therefore add up to one "en", "QQ" and "qq" to one "qq", and then "off", "qq" and "xx"
    // each bring a change.
    for (const char* code : {"", "en", "EN", "QQ", "qq", "off", "qq", "xx"})
        manager.ChangeLanguage(code);
    EXPECT_THAT(announced, testing::ElementsAre("en", "qq", "en", "qq", "en"));
    EXPECT_EQ(manager.GetSupportedLanguages().size(), 2u);
}

TEST_F(Localization, MissingTextsShowTheirKey)
{
    const LocalizationManager& manager = Sample();
    EXPECT_EQ(manager.GetTextValue(YES), "[YES]");
    EXPECT_EQ(manager.GetTextValue(NO), "[NO]");
    // Asking by name returns the empty text as it is, while asking by enumerator puts the key in
    // brackets instead.
    EXPECT_EQ(manager.GetTextValue("NO"), "");
    EXPECT_EQ(manager.GetTextValue("Other"), "[Other]");
    // A value without an enumerator has no name to show, so its number is used.
    EXPECT_EQ(manager.GetTextValue(LocalizationKeyEnum{7}), "[7]");
    SetLocalizedText(Text, LocalizationKeyEnum::None, NORMAL);
    EXPECT_EQ(Text.Text(), "[No Translation Assigned]");
}

TEST_F(Localization, SettersFormatCapitaliseBreakLinesAndChooseTheFont)
{
    Sample();
    SetLocalizedText(Text, GAME_SLOGAN, BOLD, {.Capitalized = true});
    // The small words "a" and "of" stay in lower case, even at the start, and the double space
    // survives.
    EXPECT_EQ(Text.Text(), "a Game  of Skill");
    EXPECT_EQ(Text.GetFont()->Weight, 700);

    // The stored text is "line {0}\nis {1}" with a backslash and an "n". Upper-casing before the
    // break is made would turn that pair into "\N".
    SetLocalizedText(Text, VERSION, NORMAL, {.ToUpper = true, .Args = {1, "it"}});
    EXPECT_EQ(Text.Text(), "LINE 1\nIS IT");
    EXPECT_EQ(Text.GetFont()->Weight, 400);

    // This overload sets the stored text alone: no arguments, no line breaks.
    LocalizationTextExt::SetLocalizedText(Text, VERSION);
    EXPECT_EQ(Text.Text(), "line {0}\\nis {1}");
}

TEST_F(Localization, WorldLabelsAndFontOnlyUpdatesTakeTheStyleToo)
{
    Shipped();
    WorldLabel& sign = SceneObject::Create("Sign").Add<WorldLabel>();
    // The short form passes 2 as the argument for the placeholder.
    SetLocalizedText(sign, VERSION, BOLD, {2});
    EXPECT_EQ(sign.Text(), "Version 2");
    EXPECT_EQ(sign.GetFont()->Weight, 700);
    SetLocalizedTextLiteral(sign, ROBOTO, "a\\nb", {.ToUpper = true});
    EXPECT_EQ(sign.Text(), "A\nB");
    EXPECT_EQ(sign.GetFont()->Weight, 400);

    Text.SetText("kept");
    UpdateLocalizedFont(Text, BOLD);
    EXPECT_EQ(Text.Text(), "kept");
    EXPECT_EQ(Text.GetFont()->Weight, 700);
}

TEST_F(Localization, KeyedTextsAreUpperCasedInTheirLanguageAndLiteralsInTheDevices)
{
    Shipped().ChangeLanguage("tr");
    SetLocalizedText(Text, LANGUAGE, NORMAL, {.ToUpper = true});
    // Turkish upper-cases "i" to a dotted capital. The literal below follows the device's language
    // instead and gets the plain "I".
    EXPECT_EQ(Text.Text(), "DİL");
    SetLocalizedTextLiteral(Text, "Dil", NORMAL, {.ToUpper = true});
    EXPECT_EQ(Text.Text(), "DIL");
}

TEST_F(Localization, ALanguageWithNoCultureAndNoFontsStillShowsItsTexts)
{
    const LogCapture log;
    LocalizationManager& manager = Sample();
    // This gives the label a bold font, which it must still have after a setter that finds no
    // fonts.
    SetLocalizedText(Text, YES, BOLD);
    manager.ChangeLanguage("qq");
    SetLocalizedText(Text, GAME_SLOGAN, NORMAL, {.ToUpper = true});
    EXPECT_EQ(Text.Text(), "A GAME  OF SKILL");
    EXPECT_EQ(Text.GetFont()->Weight, 700);
    EXPECT_TRUE(log.Contains("Font data not initialized!"));
}

TEST_F(Localization, LabelComponentsFollowTheLanguage)
{
    LocalizationManager& manager = Shipped();
    SceneObject& labels = Template::Parse(R"(<object name="Labels">
        <object name="A"><Label/><LocalizationAutoTextUpdater _LocalizationKey="YES" _ToUpper="true"/></object>
        <object name="B"><Label/><LocalizationAutoUpdater _UniquePlatform="true" _AndroidKey="NO" _ToUpper="true"/></object>
        <object name="C"><Label/><LocalizationCompositeAutoUpdater _KeyList="YES NO" _Format="{1}/{0}"/></object>
        <object name="D"><Label/><LocalizationParamsAutoUpdater _LocalizationKey="IAP_HINTS" _Params="3"/></object>
      </object>)")
                              .Instantiate();
    const auto shown = [&] {
        std::string texts;
        for (const Label* label : labels.GetAllInChildren<Label>())
            texts += label->Text() + ";";
        return texts;
    };

    // The components have filled their labels once a frame has run.
    RunFrames(1);
    // B keeps "No" in mixed case although `_ToUpper` is set, unlike A. In C the format swaps the
    // two keys.
    EXPECT_EQ(shown(), "YES;No;No/Yes;+3 hints;");
    // The change of language must reach the remaining labels without touching the one that is
    // gone.
    labels.Child(0).DestroyNow();
    manager.ChangeLanguage("de");
    EXPECT_EQ(shown(), "Nein;Nein/Ja;+3 Tipps;");
}

} // namespace
