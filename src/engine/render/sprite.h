// Pictures, and the graphics that show a picture or a rounded shape.

#pragma once

#include "engine/core/service.h"
#include "engine/render/graphic.h"

#include <memory>
#include <string>
#include <string_view>

inline namespace Engine {

/// What sprites need of the device.
class BitmapDecoder : public Service<BitmapDecoder> {
public:
    /// Whether the bytes are a whole PNG or JPEG file.
    virtual bool CanDecode(std::string_view bytes) const = 0;
};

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

    explicit operator bool() const { return File_ != nullptr; }
    bool operator==(const Sprite& other) const = default;
    /// Empty for none, and for one that was decoded.
    const std::string& Name() const;

    /// The painter's side.
    struct File {
        std::string Name;
        std::string Bytes;
        bool IsSvg = false;
    };

    const std::shared_ptr<const File>& Source() const { return File_; }

private:
    explicit Sprite(File file) : File_(std::make_shared<File>(std::move(file))) {}

    std::shared_ptr<const File> File_;
};

/// Authored as its name, or "" for none.
void Visit(Fields& fields, Sprite& sprite);

enum class FillMode { None, Horizontal, Vertical, Radial };
NAME_ENUM(FillMode, None, Horizontal, Vertical, Radial)

enum class RoundedCorners { All, Top, Bottom };
NAME_ENUM(RoundedCorners, All, Top, Bottom)

/// Shows its sprite as large as it fits, multiplied by its colour (an icon is white). With no sprite it is a rectangle
/// on whole pixels. Authored: `Sprite`, `Radius` (of the corners; anything from half the shorter side up makes a pill
/// or a disc), `Corners` ("Top" or "Bottom" to round only those), `Border` (draws only an edge of this width, inside
/// the rectangle), `Fill`, `FillAmount`.
class SpriteGraphic : public Graphic {
public:
    void Describe(Fields& fields) override;

    const Sprite& GetSprite() const { return Sprite_; }
    void SetSprite(Sprite sprite);

    /// From 0 to 1: from the left, from the bottom, or clockwise from the top.
    float FillAmount() const { return FillAmount_; }
    void SetFillAmount(float amount);
    FillMode Fill() const { return Fill_; }

    float Radius() const { return Radius_; }
    RoundedCorners Corners() const { return Corners_; }
    float Border() const { return Border_; }

private:
    Sprite Sprite_;
    float Radius_ = 0;
    RoundedCorners Corners_ = RoundedCorners::All;
    float Border_ = 0;
    FillMode Fill_ = FillMode::None;
    float FillAmount_ = 1;
};

/// On a canvas.
class Image final : public SpriteGraphic {};

/// In the world.
class SpriteRenderer final : public SpriteGraphic {};

} // namespace Engine
