// The stage's picture in memory, for runs without a window.

#pragma once

#include "platform/common/stage_painter.h"

#include <filesystem>
#include <string>

namespace Platform {

class Framebuffer {
public:
    /// Brings the picture up to date with the stage and the display's size. Answers the areas that it repainted.
    std::vector<PixelRect> Update();
    /// Paints everything again, changed or not.
    void Repaint();

    int Width() const { return Width_; }
    int Height() const { return Height_; }
    /// Row by row from the top, as 0xFFRRGGBB.
    const std::vector<uint32_t>& Pixels() const { return Pixels_; }
    /// As 0xRRGGBB, counted from the top left. Throws for a point outside the picture.
    uint32_t PixelAt(int x, int y) const;

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    void Paint(std::span<const PixelRect> areas);

    StagePainter Painter_;
    std::vector<uint32_t> Pixels_;
    int Width_ = 0;
    int Height_ = 0;
};

} // namespace Platform
