/*
 * Finds the size and line breaks at which a text sits in its rectangle, and keeps the answer until
 * the text, its style or the room changes. Shapes are measured in ems, and multiplying by the em
 * size gives local units. SetAt shapes for one size, SetIn searches the sizes, and CurrentSetting
 * caches the outcome for the queries about position and fit. Setters that affect shaping go
 * through Reflow, while those for gradients only redraw.
 */
#include "engine/render/label.h"

#include "engine/render/color_tags.h"
#include "engine/render/redraw.h"

inline namespace Engine {
namespace {

/// A layout hands a label back the size that it asked for, give or take rounding. In ems.
constexpr float Tolerance = 0.01f;
/// Halvings of the size range. Six come within 1% of the best size.
constexpr int AutoSizeSteps = 6;

/// The air above the first line and below the last may leave the rectangle.
Vec2 NeededEms(const ShapedText& text)
{
    // Takes the excess of one line height over an em off the total height once, however many lines
    // there are.
    return text.Size - Vec2{0, ShapedText::LineHeight - 1};
}

bool FitsAlong(int axis, const TextGraphic::Setting& setting, float room)
{
    // A room of 0 or less is no limit. A width of 5.005 ems at size 20 counts as 99.9 and fits in
    // 100.
    return room <= 0 || (NeededEms(*setting.Text)[axis] - Tolerance) * setting.EmSize <= room;
}

bool Fits(const TextGraphic::Setting& setting, Vec2 room)
{
    return FitsAlong(0, setting, room.x) && FitsAlong(1, setting, room.y);
}

} // namespace

REGISTER_COMPONENT(Label);
REGISTER_COMPONENT(WorldLabel);

void TextGradient::Describe(Fields& fields)
{
    fields("TopLeft", TopLeft)("TopRight", TopRight)("BottomLeft", BottomLeft)("BottomRight", BottomRight);
}

void TextGraphic::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields("Text", Text_)("Font", Font_)("Size", Size_)("Weight", Weight_)("RightToLeft", RightToLeft_);
    fields("Align", Align_)("VerticalAlign", VerticalAlign_)("Wrap", Wrap_)("LineSpacing", LineSpacing_);
    fields("AutoSize", AutoSize_)("MinSize", MinSize_)("MaxSize", MaxSize_);
    fields("Gradient", Gradient_)("GradientPreset", GradientPreset_)("GradientEnabled", GradientEnabled_);
}

template <typename T>
void TextGraphic::Reflow(T& field, T value)
{
    if (field == value)
        return;
    field = std::move(value);
    // Both caches must go: a null text in the setting is what makes CurrentSetting work it out
    // again.
    Unwrapped_ = nullptr;
    Setting_ = {};
    if (IsRunning())
        Stage::Current().MarkLayoutChanged();
}

void TextGraphic::SetText(std::string text)
{
    Reflow(Text_, std::move(text));
}

void TextGraphic::SetFont(Asset<Font> font)
{
    Reflow(Font_, std::move(font));
}

void TextGraphic::SetRightToLeft(bool rightToLeft)
{
    Reflow(RightToLeft_, rightToLeft);
}

void TextGraphic::SetFontSize(float size)
{
    Reflow(Size_, size);
}

void TextGraphic::SetAutoSize(bool autoSize)
{
    Reflow(AutoSize_, autoSize);
}

void TextGraphic::SetAutoSizeRange(float min, float max)
{
    Reflow(MinSize_, min);
    Reflow(MaxSize_, max);
}

void TextGraphic::SetGradientEnabled(bool enabled)
{
    SetAndRedraw(*this, GradientEnabled_, enabled);
}

void TextGraphic::SetGradient(const TextGradient& gradient)
{
    SetAndRedraw(*this, Gradient_, gradient);
}

void TextGraphic::SetGradientPreset(Asset<TextGradient> preset)
{
    SetAndRedraw(*this, GradientPreset_, std::move(preset));
}

// The pointer leads into this object or its preset, so it lasts only until that gradient is
// replaced.
const TextGradient* TextGraphic::ActiveGradient() const
{
    if (!GradientEnabled_)
        return nullptr;
    if (GradientPreset_)
        return GradientPreset_.get();
    return Gradient_ ? &*Gradient_ : nullptr;
}

std::string TextGraphic::PlainText() const
{
    std::string plain;
    for (const TextSpan& span : ParseColorTags(Text_))
        plain += span.Text;
    return plain;
}

Vec2 TextGraphic::PreferredSize(float width) const
{
    // Starts from the largest size, not the current setting, so the answer does not depend on the
    // rectangle that the object has now.
    const Setting setting = SetAt(LargestSize(), width, !AutoSize_);
    return setting.Text->Size * setting.EmSize;
}

bool TextGraphic::Overflows() const
{
    return !Text_.empty() && !Fits(CurrentSetting(), Place().Size());
}

bool TextGraphic::LacksGlyphs() const
{
    return CurrentSetting().Text->LacksGlyphs;
}

const TextGraphic::Setting& TextGraphic::CurrentSetting() const
{
    const Vec2 room = Place().Size();
    // The room is compared here because resizing the object does not pass through Reflow. The
    // returned reference is to the cache itself, which a later call may overwrite.
    if (!Setting_.Text || room != SettingRoom_) {
        Setting_ = SetIn(room);
        SettingRoom_ = room;
    }
    return Setting_;
}

Vec2 TextGraphic::TextOrigin() const
{
    const auto& [text, emSize] = CurrentSetting();
    const Rect box = Place().LocalRect();
    // Negative when the text is too big, in which case centred text spills equally over both
    // sides. With y up, the first baseline is found by going down from the top: in a box 50 high,
    // text 24 high and centred starts 13 below it.
    const Vec2 spare = box.Size() - text->Size * emSize;
    const float down = VerticalAlign_ == VerticalAlign::Top ? 0 : VerticalAlign_ == VerticalAlign::Middle ? 0.5f : 1;
    return {box.x + spare.x * Alignment(), box.Max().y - spare.y * down - text->Baseline * emSize};
}

Vec2 TextGraphic::CursorAt(size_t offset) const
{
    const auto& [text, emSize] = CurrentSetting();
    // The baseline lies Baseline below the top of a line and the middle half a line height below
    // it, so the difference lifts the cursor from one to the other.
    const Vec2 rise{0, text->Baseline - ShapedText::LineHeight / 2};
    return TextOrigin() + (Typesetter::Current().CursorIn(*text, offset) + rise) * emSize;
}

float TextGraphic::LargestSize() const
{
    return AutoSize_ && MaxSize_ > 0 ? MaxSize_ : Size_;
}

// The share of the spare width that goes to the left of the text: 0 is flush left and 1 flush
// right.
float TextGraphic::Alignment() const
{
    switch (Align_) {
    case TextAlign::Start: return RightToLeft_ ? 1 : 0;
    case TextAlign::End: return RightToLeft_ ? 0 : 1;
    case TextAlign::Left: return 0;
    case TextAlign::Right: return 1;
    case TextAlign::Center: break;
    }
    return 0.5f;
}

TextGraphic::Setting TextGraphic::SetAt(float emSize, float width, bool breakWords) const
{
    const auto shape = [&](float wrapWidth) {
        const Font fallback;
        const Font& font = Font_ ? *Font_ : fallback;
        return Typesetter::Current().Shape({.Text = Text_,
                                            .Families = font.Families,
                                            .Weight = Weight_ > 0 ? Weight_ : font.Weight,
                                            .RightToLeft = RightToLeft_,
                                            .Alignment = Alignment(),
                                            .LineSpacing = LineSpacing_,
                                            .WrapWidth = wrapWidth,
                                            .BreakWords = wrapWidth > 0 && breakWords});
    };
    // Without wrapping, the shape in ems is the same for every size, so one shaping serves all
    // trials of the search.
    if (!Unwrapped_)
        Unwrapped_ = shape(0);
    Setting unwrapped{Unwrapped_, emSize};
    if (!Wrap_ || FitsAlong(0, unwrapped, width))
        return unwrapped;
    // Half the tolerance widens the wrap but stays within what FitsAlong forgives: 100 at size 20
    // wraps at 5.005 ems, and a full line still passes as 99.9.
    return {shape(width / emSize + Tolerance / 2), emSize};
}

TextGraphic::Setting TextGraphic::SetIn(Vec2 room) const
{
    float tooLarge = LargestSize();
    Setting best = SetAt(tooLarge, room.x, !AutoSize_);
    if (!AutoSize_ || Fits(best, room))
        return best;

    // Words stay whole for as long as a smaller size can hold them.
    const float smallest = MinSize_ > 0 ? std::min(MinSize_, tooLarge) : tooLarge / 2;
    // The lower end never exceeds the largest size. With no minimum set, a largest size of 40
    // gives 20.
    best = SetAt(smallest, room.x, false);
    // Not even the smallest size holds the text, so words may now break. The result can still
    // overflow.
    if (!Fits(best, room))
        return SetAt(smallest, room.x, true);
    // Throughout, `best` fits and `tooLarge` does not. Between 20 and 40, if sizes up to 33 fit,
    // the trials are 30, 35, 32.5, 33.75, 33.125 and 32.8125, and the last is returned.
    for (int step = 0; step < AutoSizeSteps; ++step) {
        const Setting trial = SetAt((best.EmSize + tooLarge) / 2, room.x, false);
        if (Fits(trial, room))
            best = trial;
        else
            tooLarge = trial.EmSize;
    }
    return best;
}

} // namespace Engine
