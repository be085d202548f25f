// The bar above the older panels, which also handles the device's back key.

#pragma once

#include "engine/data/ticks.h"
#include "engine/ui/button.h"
#include "foundation/essentials/flux/base_scene_observer.h"
#include "legacy/popups/reward_panel.h"

namespace Brevanto::Sudoku::Legacy {

class SharedMenu final : public Quorrel::Essentials::Flux::BaseSceneObserver {
public:
    void Describe(Fields& fields) override;
    bool OnCall(std::string_view name, std::string_view argument) override;
    /// Hides the bar, which is why it never registers with the store.
    void Refresh(const IFluxEvent*) override { SetActive(Root_, false); }

    void ProcessBackButton();
    /// The settings screen of the stack, not the older panel.
    void OpenSettings();
    void OpenStatistics();

private:
    void OnFrame() override;

    Ref<SceneObject> Root_;
    Ref<Button> BackButton_;
    Ref<Button> StatsButton_;
    Ref<Button> SettingsButton_;
    Ref<SceneObject> LoadingScreen_;
    Ref<RewardPanel> RewardPanel_;
    Ref<SceneObject> Blocker_;
    Ref<SceneObject> TopBar_;
    /// Of the last press that counted.
    Ticks LastBack_;
};

} // namespace Brevanto::Sudoku::Legacy
