// Text, on a canvas or in the world.

#pragma once

#include "engine/render/graphic.h"

#include <string>
#include <vector>

inline namespace Engine {

struct Font {
    std::string Name;
    /// The first that has a character draws it. Authored with commas between them.
    std::vector<std::string> Families;
    /// 400 is regular, 700 bold.
    int Weight = 400;

    void Describe(Fields& fields);
};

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
/// Authored: `Text`, `Font`, `Size`, `Weight` (overrides the font's, whatever font is set later), `Align` (centred
/// unless set), `VerticalAlign`, `Wrap`, `LineSpacing`, `AutoSize` with `MinSize` and `MaxSize` (`Size` unless set),
/// `Gradient`.
class TextGraphic : public Graphic {
public:
    void Describe(Fields& fields) override;

    const std::string& Text() const;
    /// Setting the same text again costs nothing.
    void SetText(std::string text);
    std::string PlainText() const;

    const Asset<Font>& GetFont() const;
    void SetFont(Asset<Font> font);
    bool IsRightToLeft() const;
    void SetRightToLeft(bool rightToLeft);

    /// The em size, in local units.
    float FontSize() const;
    void SetFontSize(float size);
    /// On, the text takes the largest size of the range at which it fits.
    bool IsAutoSized() const;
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
};

/// On a canvas.
class Label final : public TextGraphic {};

/// In the world.
class WorldLabel final : public TextGraphic {};

} // namespace Engine
