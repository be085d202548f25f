// The device that players have: a Linux desktop.

#pragma once

#include "engine/core/statics.h"
#include "platform/common/common_device.h"
#include "platform/common/local_telemetry.h"
#include "platform/desktop/absent_stream_players.h"
#include "platform/desktop/desktop_device_info.h"
#include "platform/desktop/desktop_links.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/desktop_permissions.h"
#include "platform/desktop/desktop_reachability.h"
#include "platform/desktop/desktop_sound.h"
#include "platform/desktop/keychain_key_store.h"
#include "platform/desktop/placeholder_ad_client.h"
#include "platform/desktop/system_clock.h"
#include "platform/desktop/telemetry_file.h"

namespace Platform {

struct DesktopDevice : CommonDevice {
    /// Qt's application object must outlive it.
    explicit DesktopDevice(DeviceOptions options);

    SystemClock Clock;
    DesktopDeviceInfo DeviceInfo;
    DesktopLinks Links;
    DesktopReachability Reachability;
    KeychainKeyStore KeyStore;
    LocalTelemetry Telemetry{std::bind_front(&TelemetryFile::Append, TelemetryFile(Storage.Folder())), Options.Push};
    DesktopSound Sound;
    DesktopNotifications Notifications{Options.Notification};
    PlaceholderAdClient Ads;
    DesktopPermissions Permissions;
    AbsentStreamPlayers StreamPlayers;

    /// Last, because the app's state may use any service while it is destroyed.
    Engine::Statics Statics;
};

} // namespace Platform
