// What the older full-screen panels share. They all live in one scene, and transition events show and hide them.

#pragma once

#include "engine/motion/animator.h"
#include "foundation/essentials/flux/base_scene_observer.h"
#include "legacy/common/dispatch.h"

namespace Brevanto::Sudoku {
class IPuzzleManager;
class SudokuStore;
} // namespace Brevanto::Sudoku

namespace Brevanto::Sudoku::Legacy {

/// A move runs so: the store's render state reads `Transitioning` and `BeginMenuTransitionEvent` starts the clips of
/// the two panels; a clip's event dispatches `MenuTransitionFinishEvent`; once the render state names the new panel,
/// that event hides all others. Nothing in the game sets the state or begins a move.
class MenuPanel : public Quorrel::Essentials::Flux::BaseSceneObserver {
public:
    /// The animator's bool that opens and closes a panel.
    static constexpr std::string_view MenuActive = "MenuActive";

    void Describe(Fields& fields) override;
    bool OnCall(std::string_view name, std::string_view argument) override;
    /// Follows the transition events. An override calls it to do so too.
    void Refresh(const IFluxEvent* event) override;

    GameRenderState MenuType() const { return MenuType_; }

    /// The events of the closing clip and of the opening clip.
    void OnAnimationStart() { FinishTransition(false); }
    void OnAnimationEnd() { FinishTransition(true); }

protected:
    /// Starts observing the store, and hides the panel.
    void OnStart() override;
    bool IsCurrent() const;

    Ref<SudokuStore> Store_;

private:
    void FinishTransition(bool whenOpen);

    Ref<SceneObject> Root_;
    GameRenderState MenuType_ = GameRenderState::None;
    Ref<Animator> Animator_;
};

/// The mode's puzzle if it is being played, else null.
std::shared_ptr<SudokuPuzzle> PuzzleInProgress(const IPuzzleManager& mode);

} // namespace Brevanto::Sudoku::Legacy
