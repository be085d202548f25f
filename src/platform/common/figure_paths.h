// Figures in Qt's terms: outlines, brushes and transforms.

#pragma once

#include "engine/render/figure.h"

#include <QPainter>
#include <QPainterPath>

namespace Platform {

QColor ToQt(Color color);

/// Maps as `transform` does and then mirrors at `height`, since an image's y runs down.
QTransform ToImage(const Affine& transform, float height);
/// For a rectangle of whole pixels.
QRect ToImage(const Rect& rect, float height);

/// `rect` has y up.
QPainterPath RoundedBox(const QRectF& rect, qreal radius, RoundedCorners corners = RoundedCorners::All);

/// The figure's tint or gradient, in its own space.
QBrush BrushOf(const Figure& figure);

/// Paints a box, a mesh or a text with its outline, in the painter's space. Fill and shadow are the caller's.
void PaintOutlines(QPainter& painter, const Figure& figure);

/// The part of the figure's surroundings that its fill leaves out.
QPainterPath UnfilledPart(const Figure& figure);

} // namespace Platform
