// Keeps an image up to date with the stage, repainting only what has changed.

#pragma once

#include "engine/render/draw_list.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class QImage;

namespace Platform {

class Stamps;

/// In device pixels from the top left, as images and windows count them.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// It takes two steps because a window must be told what will be painted before it hands out its image.
class StagePainter {
public:
    StagePainter();
    ~StagePainter();

    /// Takes in the stage as it stands, and answers the areas that differ from the last time: all of the display at
    /// first and after a resize. While the stage's revision stands still this does no work.
    std::vector<PixelRect> Update();

    /// Paints these areas, or any others, as of the last `Update`. `target` has 32 bits a pixel; its pixel ratio is
    /// ignored.
    void Paint(QImage& target, std::span<const PixelRect> areas);

private:
    DrawList List_;
    uint64_t Revision_ = 0;
    std::unique_ptr<Stamps> Stamps_;
};

} // namespace Platform
