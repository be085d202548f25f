// Turns the store's events into ad actions.

#pragma once

#include "foundation/essentials/flux/base_scene_observer.h"

namespace Brevanto::Sudoku {

/// Of the events that it knows, the game's store passes on only the result of a game.
class AdsObserver final : public Quorrel::Essentials::Flux::BaseSceneObserver {
public:
    void Refresh(const Quorrel::Essentials::Flux::IFluxEvent* event) override;

private:
    void OnStart() override;
    void OnDestroyed() override;

    Routine OfferHint();
};

} // namespace Brevanto::Sudoku
