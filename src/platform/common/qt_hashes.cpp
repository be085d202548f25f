/*
 * Computes digests with Qt's one-shot functions and returns them as raw bytes in a string, 16 for
 * MD5 and 20 for HMAC-SHA1, not as hexadecimal text.
 */
#include "platform/common/qt_hashes.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

namespace Platform {

std::string QtHashes::Md5(std::string_view bytes) const
{
    return QCryptographicHash::hash(QByteArrayView(bytes), QCryptographicHash::Md5).toStdString();
}

std::string QtHashes::HmacSha1(std::string_view key, std::string_view message) const
{
    return QMessageAuthenticationCode::hash(QByteArrayView(message).toByteArray(), QByteArrayView(key).toByteArray(),
                                            QCryptographicHash::Sha1)
        .toStdString();
}

} // namespace Platform
