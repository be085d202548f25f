// PNG and JPEG files, read by Qt.

#pragma once

#include "engine/render/sprite.h"

class QImage;

namespace Platform {

class QtBitmapDecoder final : public BitmapDecoder {
public:
    bool CanDecode(std::string_view bytes) const override;
};

/// A null image for anything but a PNG or JPEG file.
QImage DecodeBitmap(std::string_view bytes);

} // namespace Platform
