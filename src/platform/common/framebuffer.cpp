/*
 * Holds the picture in a vector that a `QImage` borrows while it is painted or saved. `Update`
 * fits the vector to the display and paints the areas that the stage painter reports, and
 * `Repaint` then paints the whole.
 */
#include "platform/common/framebuffer.h"

#include "engine/render/display.h"

#include <QImage>
#include <fmt/format.h>

#include <stdexcept>

namespace Platform {

std::vector<PixelRect> Framebuffer::Update()
{
    const Vec2 size = Display::Current().Size();
    Width_ = static_cast<int>(size.x);
    Height_ = static_cast<int>(size.y);
    Pixels_.resize(static_cast<size_t>(Width_) * Height_);

    std::vector<PixelRect> areas = Painter_.Update();
    Paint(areas);
    return areas;
}

void Framebuffer::Repaint()
{
    // Brings the size up to date before the full rectangle is taken from it.
    Update();
    Paint(std::array{PixelRect{0, 0, Width_, Height_}});
}

uint32_t Framebuffer::PixelAt(int x, int y) const
{
    if (x < 0 || x >= Width_ || y < 0 || y >= Height_)
        throw std::out_of_range(fmt::format("({}, {}) is outside the picture", x, y));
    // Drops the top byte: 0xFF336699 is answered as 0x336699.
    return Pixels_[static_cast<size_t>(y) * Width_ + x] & RGB_MASK;
}

void Framebuffer::SavePng(const std::filesystem::path& file) const
{
    const QImage image(reinterpret_cast<const uchar*>(Pixels_.data()), Width_, Height_, QImage::Format_RGB32);
    if (!image.save(QString::fromStdString(file.string()), "PNG"))
        throw std::runtime_error("Cannot write " + file.string());
}

void Framebuffer::Paint(std::span<const PixelRect> areas)
{
    if (areas.empty())
        return;
    // The image owns no pixels, so painting goes straight into `Pixels_`, which must not be
    // resized meanwhile.
    QImage image(reinterpret_cast<uchar*>(Pixels_.data()), Width_, Height_, QImage::Format_RGB32);
    Painter_.Paint(image, areas);
}

} // namespace Platform
