// What the services need of the game store, which lies in a layer above them.

#pragma once

#include "engine/core/service.h"
#include "model/events/app_states.h"
#include "model/settings/config_source.h"

#include <string>

namespace Brevanto::Sudoku {

struct SettingsData;
class IPuzzleManager;

/// Its id with the dispatcher.
inline constexpr int32_t GameStoreID = 1;

/// Offered for as long as the store exists: `StoreLink::IsOffered()` says whether it does.
class StoreLink : public Service<StoreLink>, public ConfigSource {
public:
    using Service<StoreLink>::Current;
    using Service<StoreLink>::IsOffered;

    virtual const SettingsData& Settings() const = 0;
    virtual const IPuzzleManager& RandomMode() const = 0;
    virtual const IPuzzleManager& DailyMode() const = 0;
    virtual GameRenderState RenderState() const = 0;

    /// The app was launched by the local notification with this identifier.
    virtual void SetPendingPush(std::string id) = 0;
    virtual void RedirectAppRaterToStore() = 0;
};

} // namespace Brevanto::Sudoku
