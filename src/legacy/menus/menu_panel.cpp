/*
 * Opens and closes a panel by following the store's transition events. The start of a move shows
 * the root of both panels and sets their animators, and the clips call back by name through OnCall
 * to report their progress. FinishTransition turns such a call into the finishing event, on which
 * each panel compares the render state with its own type.
 */
#include "legacy/menus/menu_panel.h"

#include "game/store/sudoku_store.h"
#include "legacy/common/named_calls.h"

namespace Brevanto::Sudoku::Legacy {

void MenuPanel::Describe(Fields& fields)
{
    fields("_Root", Root_)("_MenuType", MenuType_)("_Animator", Animator_);
}

bool MenuPanel::OnCall(std::string_view name, std::string_view)
{
    return CallByName(
        *this, name,
        {{"OnAnimationStart", &MenuPanel::OnAnimationStart}, {"OnAnimationEnd", &MenuPanel::OnAnimationEnd}});
}

void MenuPanel::OnStart()
{
    Store_ = SudokuStore::Instance();
    Store_->RegisterObserver(this);
    Root_->SetActive(false);
}

bool MenuPanel::IsCurrent() const
{
    return Store_->RenderState() == MenuType_;
}

void MenuPanel::Refresh(const IFluxEvent* event)
{
    if (const auto* move = EventAs<BeginMenuTransitionEvent>(event)) {
        const bool takesPart = move->PreviousState == MenuType_ || move->NextState == MenuType_;
        // A panel with no part in the move is hidden at once, and its animator is left alone.
        Root_->SetActive(takesPart);
        if (takesPart)
            Animator_->SetBool(MenuActive, move->NextState == MenuType_);
    } else if (EventAs<MenuTransitionFinishEvent>(event)) {
        Root_->SetActive(IsCurrent());
    }
}

// A clip's call counts only during a move and only if it fits the panel's direction: the opening
// clip needs MenuActive true, the closing clip false. Calls that come after the render state has
// changed are dropped.
void MenuPanel::FinishTransition(bool whenOpen)
{
    if (Store_->RenderState() == GameRenderState::Transitioning && Animator_->GetBool(MenuActive) == whenOpen)
        Dispatch(MenuTransitionFinishEvent{});
}

std::shared_ptr<SudokuPuzzle> PuzzleInProgress(const IPuzzleManager& mode)
{
    const std::shared_ptr<SudokuPuzzle> puzzle = mode.SudokuPuzzle();
    return puzzle && puzzle->ProgressState == PuzzleProgressState::Playing ? puzzle : nullptr;
}

} // namespace Brevanto::Sudoku::Legacy
