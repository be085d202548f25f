// The device of the driver and the tests: real files, and everything else under the caller's control.

#pragma once

#include "engine/core/statics.h"
#include "platform/common/common_device.h"
#include "platform/common/local_telemetry.h"
#include "platform/common/sodium_key_store.h"
#include "platform/journal.h"
#include "platform/scripted/scripted_ad_client.h"
#include "platform/scripted/scripted_clock.h"
#include "platform/scripted/scripted_device_info.h"
#include "platform/scripted/scripted_links.h"
#include "platform/scripted/scripted_notifications.h"
#include "platform/scripted/scripted_permissions.h"
#include "platform/scripted/scripted_reachability.h"
#include "platform/scripted/scripted_sound.h"
#include "platform/scripted/scripted_stream_players.h"

namespace Platform {

struct ScriptedDevice : CommonDevice {
    /// Also makes Qt's application object, offscreen, when the process has none.
    explicit ScriptedDevice(DeviceOptions options);

    Platform::Journal Journal;
    ScriptedClock Clock{Options.Now.value()};
    ScriptedDeviceInfo DeviceInfo{Options.Seed.value()};
    ScriptedLinks Links;
    ScriptedReachability Reachability;
    SodiumKeyStore KeyStore;
    LocalTelemetry Telemetry{std::bind_front(&Journal::Record, &Journal), Options.Push};
    ScriptedSound Sound;
    ScriptedNotifications Notifications{Options.Notification};
    ScriptedAdClient Ads;
    ScriptedPermissions Permissions;
    ScriptedStreamPlayers StreamPlayers;

    /// Last, because the app's state may use any service while it is destroyed.
    Engine::Statics Statics;
};

} // namespace Platform
