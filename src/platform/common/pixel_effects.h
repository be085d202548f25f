// What QPainter cannot do to an image. Images here are premultiplied ARGB.

#pragma once

#include <QColor>
#include <QImage>

namespace Platform {

QImage ClearImage(QSize size);

/// Multiplies every channel by that of `tint`, which is as large.
void Multiply(QImage& image, const QImage& tint);

/// Replaces the image by its blurred silhouette in one colour. It spreads by three times `softness`.
void TurnIntoShadow(QImage& image, int softness, QColor color);

} // namespace Platform
