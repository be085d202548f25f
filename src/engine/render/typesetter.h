// What labels need of the device: text turned into lines of glyphs. Lengths here are in ems, so that one result serves
// a text at every size.

#pragma once

#include "engine/assets/asset.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/service.h"

#include <memory>
#include <string>
#include <vector>

inline namespace Engine {

struct Font {
    std::string Name;
    /// The first that has a character draws it, and the app's own fonts come after them. Authored with commas between
    /// them.
    std::vector<std::string> Families;
    /// 400 is regular, 700 bold.
    int Weight = 400;

    void Describe(Fields& fields);
};

struct TextRequest {
    /// With its colour tags.
    std::string Text;
    std::vector<std::string> Families;
    int Weight = 400;
    bool RightToLeft = false;
    /// Where a short line lies beside the longest: 0 is left, 1 right.
    float Alignment = 0;
    float LineSpacing = 1;
    /// 0 breaks lines only where the text does.
    float WrapWidth = 0;
    /// Off, a word that is longer than a line sticks out.
    bool BreakWords = false;

    bool operator==(const TextRequest&) const = default;
};

/// The typesetter derives from this to keep the glyphs.
struct ShapedText {
    /// The height of one line. Capitals and digits stand in its middle.
    static constexpr float LineHeight = 1.2f;

    virtual ~ShapedText() = default;

    TextRequest Request;
    Vec2 Size;
    /// How far the first baseline lies below the top.
    float Baseline = 0;
    /// The box around the glyphs, from the left end of the first baseline.
    Rect Ink;
    bool LacksGlyphs = false;
};

class Typesetter : public Service<Typesetter> {
public:
    /// Equal requests that come close together share one result.
    virtual std::shared_ptr<const ShapedText> Shape(const TextRequest& request) = 0;

    /// The spot on a baseline where a cursor before that byte stands, from the left end of the first baseline.
    virtual Vec2 CursorIn(const ShapedText& text, size_t offset) const = 0;
};

} // namespace Engine
