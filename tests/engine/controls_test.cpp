// Sliders, toggles and text input.

#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "support/canvas_test.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class ControlsTest : public CanvasTest, public Referable {
protected:
    void Type(std::string text, std::initializer_list<Key> keys = {})
    {
        // Both are handled in the one frame, the text ahead of the keys, so the keys act on what
        // was just typed.
        Input::Current().QueueText(std::move(text));
        for (const Key key : keys)
            Input::Current().QueueKey(key);
        RunFrames(1);
    }
};

TEST_F(ControlsTest, AGroupKeepsOneToggleOn)
{
    Show(R"(<object name="Group"><ToggleGroup/>
        <object name="A" x="-100" width="50" height="50"><Toggle IsOn="true" Group="@Group"/></object>
        <object name="B" x="100" width="50" height="50"><Toggle Group="@Group" Mark="@Tick"/><object name="Tick"/></object>
      </object>)");
    std::vector<bool> heard;
    The<Toggle>("A").OnValueChanged.Connect(*this, [&](bool on) { heard.push_back(on); });
    EXPECT_FALSE(Named("Tick").IsActiveSelf());

    Tap(Named("B"));
    // The second tap finds `B` on and leaves it on: in this group a tap does not turn the active
    // toggle off.
    Tap(Named("B"));
    EXPECT_EQ(The<ToggleGroup>("Group").ActiveToggle(), &The<Toggle>("B"));
    EXPECT_TRUE(Named("Tick").IsActiveSelf());

    // `B` goes off as usual, but the listener of `A` is not told. All it has heard is `A` turning
    // off at the first tap.
    The<Toggle>("A").SetOnWithoutNotice(true);
    EXPECT_FALSE(The<Toggle>("B").IsOn());
    EXPECT_THAT(heard, ElementsAre(false));
}

TEST_F(ControlsTest, ASliderFollowsTapsAndDragsInWholeSteps)
{
    Show(
        R"(<object name="Limit" width="400" height="50"><Slider Min="1" Max="5" Value="2" WholeNumbers="true" Handle="@Knob"/>
        <object name="Knob" width="20" height="20"/></object>)");
    std::vector<float> heard;
    The<Slider>("Limit").OnValueChanged.Connect(*this, [&](float value) { heard.push_back(value); });
    // The slider runs from 70 to 470 on screen. Value 2 lies a quarter of the way from 1 to 5, so
    // the knob is at 70 + 400 / 4 = 170.
    EXPECT_EQ(Named("Knob").Place().ScreenRect().Center().x, 170);

    Tap(Named("Limit"));
    // Ends 260 right of the middle, past the end at 200, and outside the slider's height; the drag
    // still counts and stops at 5. Its press at 3 changes nothing and is not heard again.
    Swipe(Middle, {260, 90}, 20);
    EXPECT_THAT(heard, ElementsAre(3, 4, 5));
    EXPECT_EQ(Named("Knob").Place().ScreenRect().Center().x, 470);
}

TEST_F(ControlsTest, ASliderThatFollowsTheReadingGrowsFromTheRightWhileRowsDo)
{
    SetRowsRunRightToLeft(true);
    Show(
        R"(<object name="Limit" width="400" height="50"><Slider Min="1" Max="5" Value="2" WholeNumbers="true" Handle="@Knob" FollowsReading="true"/>
        <object name="Knob" width="20" height="20"/></object>)");
    std::vector<float> heard;
    The<Slider>("Limit").OnValueChanged.Connect(*this, [&](float value) { heard.push_back(value); });
    // Mirrored, a quarter of the way from the right end: 470 - 100 = 370.
    EXPECT_EQ(Named("Knob").Place().ScreenRect().Center().x, 370);

    Tap(Named("Limit"));
    Swipe(Middle, {-260, 90}, 20);
    EXPECT_THAT(heard, ElementsAre(3, 4, 5));
    EXPECT_EQ(Named("Knob").Place().ScreenRect().Center().x, 70);

    SetRowsRunRightToLeft(false);
    RunFrames(1);
    EXPECT_EQ(Named("Knob").Place().ScreenRect().Center().x, 470);
}

TEST_F(ControlsTest, ATextInputEditsWholeCharactersWhileItHasTheKeyboard)
{
    Show(R"(<object name="Field" width="400" height="50">
        <TextInput TextLabel="@Text" Placeholder="@Hint" Caret="@Caret" CharacterLimit="5"/>
        <object name="Text" stretch="both"><Label Size="20" Align="Left"/></object>
        <object name="Hint"/><object name="Caret" width="2" height="24"/></object>)");
    const TextInput& field = The<TextInput>("Field");
    const auto caret = [this] { return Named("Caret").Place().ScreenRect().Center().x; };
    Type("lost");
    EXPECT_TRUE(Named("Hint").IsActiveSelf());

    Tap(Named("Field"));
    // The line break is dropped. `Left` moves before `z` and `Backspace` takes the whole emoji,
    // leaving `añz` with the caret before `z`.
    Type("añ\n😀z", {Key::Left, Key::Backspace});
    const float inside = caret();
    // The limit of 5 counts characters, not bytes: `añé1z` is full, so 2 and 3 are refused. `Home`
    // and `Delete` then remove the `a`.
    Type("é123", {Key::Home, Key::Delete});
    EXPECT_EQ(field.Text(), "ñé1z");
    EXPECT_EQ(The<Label>("Text").Text(), field.Text());
    EXPECT_NEAR(caret(), 70, 1);
    EXPECT_GT(inside, 85);
    EXPECT_FALSE(Named("Hint").IsActiveSelf());
    EXPECT_TRUE(RestsAfter(0.3f));

    Swipe({10, 10}, {}, 1);
    Type("x");
    EXPECT_EQ(field.Text(), "ñé1z");
    EXPECT_FALSE(Named("Caret").IsActiveSelf());
}

} // namespace
