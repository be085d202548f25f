/*
 * Names the app's folder under the desktop's per-user data location, without creating it.
 */
#include "platform/desktop/user_data_folder.h"

#include <QStandardPaths>

namespace Platform {

std::filesystem::path UserDataFolder()
{
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return std::filesystem::path(userData.toStdString()) / "ploventa";
}

} // namespace Platform
