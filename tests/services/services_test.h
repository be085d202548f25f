// The fixture for the services that the game calls: the real managers below them, and a stand-in for the store above.

#pragma once

#include "engine/assets/template.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/mobile_services_manager.h"
#include "model/modes/daily_puzzle_manager.h"
#include "model/modes/random_puzzle_manager.h"
#include "model/progress/statistics_manager.h"
#include "model/settings/config_data.h"
#include "model/settings/settings_data.h"
#include "services/store_link.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace Brevanto::Sudoku {

struct FakeStore final : StoreLink {
    ConfigData& Config() override { return Configuration; }
    const SettingsData& Settings() const override { return Switches; }
    const IPuzzleManager& RandomMode() const override { return Random; }
    const IPuzzleManager& DailyMode() const override { return Daily; }
    GameRenderState RenderState() const override { return Panel; }
    void SetPendingPush(std::string id) override { PendingPushes.push_back(std::move(id)); }
    void RedirectAppRaterToStore() override { ++Redirects; }

    ConfigData Configuration;
    // Declared before the two managers, which are built from it: members are made in this order.
    SettingsData Switches;
    RandomPuzzleManager Random{Switches};
    DailyPuzzleManager Daily{Switches};
    GameRenderState Panel = GameRenderState::MainMenu;
    std::vector<std::string> PendingPushes;
    int Redirects = 0;
};

class ServicesTest : public SceneTest {
protected:
    // `Store` exists before this body runs, since members are made first. The mobile services then
    // get two frames before the analytics are made, and the statistics come last.
    explicit ServicesTest(Platform::DeviceOptions options = {}) : SceneTest(std::move(options))
    {
        Create<MobileServicesManager>("MobileServicesManager");
        RunFrames(2);
        Create<Analytics::AnalyticsManager>("AnalyticsManager");
        SceneObject::Create("Statistics").Add<StatisticsManager>().Initialize();
        RunFrames(2);
        // Empties the journal of what the start wrote, so that a test sees only its own entries,
        // as in `AnalyticsEvents`.
        Device.Journal.Take();
    }

    template <typename T>
    static T& Create(std::string_view name)
    {
        return Template::FromResources(name).Instantiate<T>();
    }

    std::vector<std::string> AnalyticsEvents() const { return Device.Journal.Names("analytics"); }

    // Filled at once, but optional, so that a test can end the store with `reset()` while the
    // managers stay, or put a new one in its place.
    std::optional<FakeStore> Store{std::in_place};
};

} // namespace Brevanto::Sudoku
