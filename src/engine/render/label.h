// Text, on a canvas or in the world.

#pragma once

#include "engine/render/graphic.h"
#include "engine/render/typesetter.h"

#include <string>
#include <vector>

inline namespace Engine {

struct TextGradient {
    Color TopLeft;
    Color TopRight;
    Color BottomLeft;
    Color BottomRight;

    void Describe(Fields& fields);
    bool operator==(const TextGradient&) const = default;
};

/// `Start` and `End` follow the direction of writing; `Left` and `Right` do not.
enum class TextAlign { Start, Center, End, Left, Right };
NAME_ENUM(TextAlign, Start, Center, End, Left, Right)

enum class VerticalAlign { Top, Middle, Bottom };
NAME_ENUM(VerticalAlign, Top, Middle, Bottom)

/// The text may hold `<color=#RRGGBB>` and `</color>`, in any letter case. Outline and shadow come from the material.
///
/// A side of the rectangle that is 0 sets the text no limit.
///
/// Authored: `Text`, `Font`, `Size`, `Weight` (overrides the font's, whatever font is set later), `Align` and
/// `VerticalAlign` (centred unless set), `Wrap` (off unless set), `LineSpacing` (a factor), `AutoSize` with `MaxSize`
/// (`Size` unless set) and `MinSize` (half of that unless set), `Gradient`.
class TextGraphic : public Graphic {
public:
    void Describe(Fields& fields) override;

    const std::string& Text() const { return Text_; }
    /// Setting the same text again costs nothing.
    void SetText(std::string text);
    std::string PlainText() const;

    const Asset<Font>& GetFont() const { return Font_; }
    void SetFont(Asset<Font> font);
    bool IsRightToLeft() const { return RightToLeft_; }
    void SetRightToLeft(bool rightToLeft);

    /// The em size, in local units.
    float FontSize() const { return Size_; }
    void SetFontSize(float size);
    /// On, the text takes the largest size of the range at which it fits.
    bool IsAutoSized() const { return AutoSize_; }
    void SetAutoSize(bool autoSize);
    void SetAutoSizeRange(float min, float max);

    void SetGradientEnabled(bool enabled);
    void SetGradient(const TextGradient& gradient);
    /// While there is one it stands in for the gradient.
    void SetGradientPreset(Asset<TextGradient> preset);

    /// The room that the text wants at its largest size when lines may be `width` long.
    Vec2 PreferredSize(float width) const;
    /// Whether the text is cut or leaves the rectangle.
    bool Overflows() const;
    /// Whether some character has a glyph in no font.
    bool LacksGlyphs() const;

    /// The text as it is set in the rectangle.
    struct Setting {
        std::shared_ptr<const ShapedText> Text;
        float EmSize = 0;
    };

    const Setting& CurrentSetting() const;
    /// The left end of the first baseline, in local space.
    Vec2 TextOrigin() const;
    /// The middle of a cursor that stands before this byte of the text, in local space.
    Vec2 CursorAt(size_t offset) const;
    /// Null while the gradient is off.
    const TextGradient* ActiveGradient() const;

private:
    template <typename T>
    void Reflow(T& field, T value);
    float LargestSize() const;
    float Alignment() const;
    Setting SetAt(float emSize, float width, bool breakWords) const;
    Setting SetIn(Vec2 room) const;

    std::string Text_;
    Asset<Font> Font_;
    float Size_ = 20;
    int Weight_ = 0;
    TextAlign Align_ = TextAlign::Center;
    VerticalAlign VerticalAlign_ = VerticalAlign::Middle;
    float LineSpacing_ = 1;
    float MinSize_ = 0;
    float MaxSize_ = 0;
    bool Wrap_ = false;
    bool AutoSize_ = false;
    bool RightToLeft_ = false;
    bool GradientEnabled_ = true;
    std::optional<TextGradient> Gradient_;
    Asset<TextGradient> GradientPreset_;

    // Worked out on demand, and dropped when the text or its style changes.
    mutable std::shared_ptr<const ShapedText> Unwrapped_;
    mutable Setting Setting_;
    mutable Vec2 SettingRoom_;
};

/// On a canvas.
class Label final : public TextGraphic {};

/// In the world.
class WorldLabel final : public TextGraphic {};

} // namespace Engine
