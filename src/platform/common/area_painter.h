// Paints one area of a draw list from the background up.

#pragma once

#include "platform/common/stamps.h"

#include <QPainter>

#include <optional>
#include <vector>

namespace Platform {

/// A pixel comes out the same whichever area it is painted as a part of.
class AreaPainter {
public:
    AreaPainter(QImage& target, const DrawList& list, Stamps& stamps);

    void Paint(const Rect& area);

private:
    /// A painter on the pixels of one area alone. Qt rasterises a path over all of its device, whatever the clip, so
    /// a large rounded box costs its whole size on every repaint of the screen's image. On the area's own image it
    /// costs the area, and as the two differ by whole pixels the coverage comes out the same.
    struct Local {
        explicit Local(QImage pixels) : Pixels(std::move(pixels)), Painter(&Pixels) {}

        QImage Pixels;
        QPainter Painter;
    };

    /// The pixels under the four corners of a round clip, as they were before its items were painted.
    using Corners = std::vector<Stamp>;

    Corners SaveCorners(const ScreenClip& clip, const Rect& area) const;
    void RoundOff(const ScreenClip& clip, Corners& corners);
    void PaintItem(const DrawItem& item, const Rect& area);
    void PaintBoxShadow(const DrawItem& item);
    QRect InImage(const Rect& rect) const;
    QPainter& LocalPainter();

    QImage& Target_;
    const DrawList& List_;
    Stamps& Stamps_;
    QPainter Painter_;
    /// The area being painted, in the image.
    QRect Area_;
    std::optional<Local> Local_;
};

} // namespace Platform
