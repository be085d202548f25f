// The services that are the same on the desktop and on the scripted device.

#pragma once

#include "engine/core/main_queue.h"
#include "engine/core/random.h"
#include "platform/common/absent_store_review.h"
#include "platform/common/folder_storage.h"
#include "platform/common/json_remote_config.h"
#include "platform/common/qt_bitmap_decoder.h"
#include "platform/common/qt_hashes.h"
#include "platform/common/qt_http.h"
#include "platform/common/qt_locale.h"
#include "platform/common/qt_typesetter.h"
#include "platform/device_options.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace Platform {

/// A service may use those declared before it, from its constructor to its destructor.
struct CommonDevice {
    /// Throws, with one line for the player, for a bad settings file and for a data folder that cannot be had.
    explicit CommonDevice(DeviceOptions options);

    /// With the host's defaults filled in.
    const DeviceOptions Options;

    Engine::MainQueue MainQueue;
    Engine::Chance Chance{Options.Seed.value()};
    Platform::Settings Settings{Options.SettingsFile};
    FolderStorage Storage{Options.DataFolder};
    Platform::Preferences Preferences;
    QtLocale Locale{Options.Locale};
    QtHashes Hashes;
    QtTypesetter Typesetter;
    QtBitmapDecoder BitmapDecoder;
    QtHttp Http;
    JsonRemoteConfig RemoteConfig;
    AbsentStoreReview StoreReview;
};

} // namespace Platform
