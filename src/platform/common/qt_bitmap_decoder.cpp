#include "platform/common/qt_bitmap_decoder.h"

#include <QImage>

namespace Platform {

bool QtBitmapDecoder::CanDecode(std::string_view bytes) const
{
    return !DecodeBitmap(bytes).isNull();
}

QImage DecodeBitmap(std::string_view bytes)
{
    // The bytes may come from the network, so the format is not left for Qt to guess among all that it knows.
    const bool isPng = bytes.starts_with("\x89PNG");
    if (!isPng && !bytes.starts_with("\xFF\xD8"))
        return {};
    return QImage::fromData(QByteArrayView(bytes.data(), std::ssize(bytes)), isPng ? "PNG" : "JPEG");
}

} // namespace Platform
