#include "platform/desktop/desktop_links.h"

#include "engine/core/log.h"

#include <QDesktopServices>
#include <QUrl>

namespace Platform {

void DesktopLinks::Launch(const std::string& url)
{
    // Qt hands the encoded link to the desktop's opener as one argument; no shell reads it.
    if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(url))))
        LogNotice("No program could open " + url);
}

} // namespace Platform
