// Stands in for what the older panels lack: nothing in the game moves between them or opens their popups.

#pragma once

#include "app/service_templates.h"
#include "engine/assets/asset.h"
#include "foundation/essentials/flux/base_scene_store.h"
#include "legacy/menus/main_menu.h"
#include "legacy/popups/defeat_view.h"
#include "legacy/popups/reward_panel.h"
#include "legacy/popups/victory_view.h"
#include "model/events/app_states.h"

namespace Brevanto::Sudoku::Driver {

/// It is a second store, to hear the events that the game's store drops, and observes that one for the rest.
///
/// It leaves the screen stack uninitialised, so the screens that the game's store asks for never cover the panels.
class LegacyDirector final : public Quorrel::Essentials::Flux::BaseSceneStore<LegacyDirector>,
                             public Quorrel::Essentials::Flux::IObserver {
public:
    void Describe(Fields& fields) override;
    /// Knows "MoveTo", with the name of a panel's state.
    bool OnCall(std::string_view name, std::string_view argument) override;

    int StoreID() const override { return 2; }
    Quorrel::Essentials::Flux::IDispatcher& Dispatcher() const override;
    void OnDispatch(const IFluxEvent& event) override;
    void Refresh(const IFluxEvent* event) override;

    bool IsReady() const { return Current_ != GameRenderState::None; }
    /// Begins the transition, which the panels' clips end. Answers whether there is such a panel.
    bool MoveTo(GameRenderState next);

private:
    void Initialize() override;
    Routine StartUpRoutine();
    bool HasPanel(GameRenderState state) const;
    void FinishMove();
    void GoBack();
    void LeaveVictory();

    Asset<ServiceTemplates> Services_;
    /// Inactive until the services exist.
    Ref<SceneObject> Panels_;
    Ref<Legacy::MainMenu> MainMenu_;
    Ref<Legacy::VictoryView> VictoryView_;
    Ref<Legacy::DefeatView> DefeatView_;
    Ref<Legacy::RewardPanel> RewardPanel_;
    /// The game panel does not follow the transition events by itself.
    Ref<SceneObject> PuzzleRoot_;
    Ref<Animator> PuzzleAnimator_;

    /// The panel that shows, or is coming.
    GameRenderState Current_ = GameRenderState::None;
};

} // namespace Brevanto::Sudoku::Driver
