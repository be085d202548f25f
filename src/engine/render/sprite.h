// Pictures, and the graphics that show a picture or a rounded shape.

#pragma once

#include "engine/render/graphic.h"

#include <memory>
#include <string>
#include <string_view>

inline namespace Engine {

/// A picture, or none. Copies share it.
class Sprite {
public:
    Sprite() = default;

    /// "icon:house" is a glyph of the icon set; any other name is an SVG file of the content, without its ".svg".
    /// Throws `ContentError` when there is no such picture.
    static Sprite Load(std::string_view name);
    /// None when there is no such picture.
    static Sprite TryLoad(std::string_view name);
    /// From the bytes of a PNG or JPEG file; none when they are not one.
    static Sprite Decode(std::string bytes);

    explicit operator bool() const;
    bool operator==(const Sprite& other) const;
    const std::string& Name() const;
};

/// Authored as its name, or "" for none.
void Visit(Fields& fields, Sprite& sprite);

enum class FillMode { None, Horizontal, Vertical, Radial };
NAME_ENUM(FillMode, None, Horizontal, Vertical, Radial)

/// Shows its sprite as large as it fits, multiplied by its colour (an icon is white). With no sprite it is a rectangle
/// on whole pixels. Authored: `Sprite`, `Radius` (of the corners; anything from half the shorter side up makes a pill
/// or a disc), `Corners` ("Top" or "Bottom" to round only those), `Border` (draws only an edge of this width, inside
/// the rectangle), `Fill`, `FillAmount`.
class SpriteGraphic : public Graphic {
public:
    void Describe(Fields& fields) override;

    const Sprite& GetSprite() const;
    void SetSprite(Sprite sprite);

    /// From 0 to 1: from the left, from the bottom, or clockwise from the top.
    float FillAmount() const;
    void SetFillAmount(float amount);
};

/// On a canvas.
class Image final : public SpriteGraphic {};

/// In the world.
class SpriteRenderer final : public SpriteGraphic {};

} // namespace Engine
