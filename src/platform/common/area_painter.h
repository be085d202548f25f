// Paints one area of a draw list from the background up.

#pragma once

#include "platform/common/stamps.h"

#include <QPainter>

#include <vector>

namespace Platform {

/// A pixel comes out the same whichever area it is painted as a part of.
class AreaPainter {
public:
    AreaPainter(QImage& target, const DrawList& list, Stamps& stamps);

    void Paint(const Rect& area);

private:
    /// The pixels under the four corners of a round clip, as they were before its items were painted.
    using Corners = std::vector<Stamp>;

    Corners SaveCorners(const ScreenClip& clip, const Rect& area) const;
    void RoundOff(const ScreenClip& clip, Corners& corners);
    void PaintItem(const DrawItem& item, const Rect& area);
    void PaintBoxShadow(const DrawItem& item);
    QRect InImage(const Rect& rect) const;

    QImage& Target_;
    const DrawList& List_;
    Stamps& Stamps_;
    QPainter Painter_;
};

} // namespace Platform
