// Measuring and fitting text.

#include "engine/assets/template.h"
#include "engine/render/label.h"
#include "support/scene_test.h"

namespace {

// Checks how a label measures, wraps, shrinks, aligns and parses its text, by the numbers that it
// reports and without painting. Make builds a label from a template, so that a test sets its
// fields as attributes, and then gives it a size and a text. Tests go on to resize the label and
// ask it again, since its answers must follow its present rectangle.
class Labels : public SceneTest {
protected:
    static Label& Make(std::string text, Vec2 size, std::string_view fields = "")
    {
        auto& label = Template::Parse(fmt::format("<object><Label {}/></object>", fields)).Instantiate<Label>();
        label.Place().SetSize(size);
        label.SetText(std::move(text));
        return label;
    }
};

TEST_F(Labels, WrapToTheWidthAndFitTheSizeThatTheyAskFor)
{
    Label& label = Make("Each row holds every digit from one to nine", {120, 24}, R"(Wrap="true")");
    EXPECT_TRUE(label.Overflows());
    EXPECT_FLOAT_EQ(label.PreferredSize(1000).y, 24);

    // The label is given just the size that it asked for, so wrapping to that size must break the
    // lines as measuring did, or it would overflow.
    for (float width = 30; width < 420; width += 13) {
        const Vec2 wanted = label.PreferredSize(width);
        EXPECT_LE(wanted.x, width + 0.2f);
        label.Place().SetSize(wanted);
        EXPECT_FALSE(label.Overflows()) << width;
    }
    EXPECT_FLOAT_EQ(Make("One\nTwo", {}).PreferredSize(1000).y, 48);
}

TEST_F(Labels, AutoSizeShrinksJustEnoughAndBeforeItBreaksAWord)
{
    Label& label = Make("Einstellungen", {100, 200}, R"(Size="30" Wrap="true" AutoSize="true" MinSize="10")");
    const auto& [text, emSize] = label.CurrentSetting();
    EXPECT_FLOAT_EQ(text->Size.y, ShapedText::LineHeight);
    // The shaped size counts in ems, so it takes the em size to compare it with the 100 units of
    // width.
    EXPECT_NEAR(text->Size.x * emSize, 99, 1.2f);
    EXPECT_FALSE(label.Overflows());

    label.Place().SetSize({400, 200});
    EXPECT_EQ(label.CurrentSetting().EmSize, 30);
    label.Place().SetSize({30, 12});
    EXPECT_EQ(label.CurrentSetting().EmSize, 10);
    EXPECT_TRUE(label.Overflows());
}

TEST_F(Labels, EveryScriptFindsAFontAndStartFollowsTheDirection)
{
    for (const char* text : {"Größe\nЁж Ξ ğ ệ", "سودوكو", "数独 すうどく", "스도쿠"})
        EXPECT_FALSE(Make(text, {}).LacksGlyphs()) << text;
    EXPECT_TRUE(Make("\U000F0123", {}).LacksGlyphs());

    Label& label = Make("سودوكو", {400, 40}, R"(Align="Start")");
    EXPECT_FLOAT_EQ(label.TextOrigin().x, -200);
    label.SetRightToLeft(true);
    // The origin is the left end of the text in both directions; adding the width gives the right
    // edge, 200 from the middle of 400.
    EXPECT_FLOAT_EQ(label.TextOrigin().x + label.PreferredSize(400).x, 200);
}

TEST_F(Labels, OnlyWellFormedColourTagsAreMarkup)
{
    // Tag names match in either case and a stray closing tag vanishes, while a named colour or an
    // unfinished tag stays as text.
    const std::pair<const char*, const char*> cases[] = {
        {"a<color=#FF0000>b<COLOR=#00ff00>c</Color>d</color>e", "abcde"},
        {"1 < 2 <b>", "1 < 2 <b>"},
        {"<color=red>a", "<color=red>a"},
        {"<color=#FF0000", "<color=#FF0000"},
        {"a</color>", "a"},
    };
    for (const auto& [marked, plain] : cases)
        EXPECT_EQ(Make(marked, {}).PlainText(), plain);
}

} // namespace
