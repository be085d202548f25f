// The game screen during the tutorial: only the keys, and a pointer to what comes next.

#include "engine/render/camera.h"
#include "game/board/board_manager.h"
#include "game/store/sudoku_store.h"
#include "screens/game/ui_game_screen.h"
#include "services/ads/ads_helper.h"

namespace Brevanto::Sudoku::UI {

void UIGameScreen::FocusOnBoarding()
{
    // Done on each focus, while all that follows runs once for each push, because `OnPush` clears
    // `OnBoardingStarted_`.
    GraphicRaycasters_.front()->SetEnabled(false);
    // Starting over after a message would ask for cells that are already filled.
    if (std::exchange(OnBoardingStarted_, true))
        return;

    BoardManager::Instance().InitializeOnBoardingPuzzle(SudokuStore::Instance()->CurrentPuzzle());
    OnQuickMarkToggle(true, true);
    SetActive(BottomBoardContainer_, false);
    ShowKeypadLayout();
    LoadBottomContainerButtons(true);
    // The push made the animated parts transparent, and of these only the second helper is played
    // in here.
    AnimationHelper.at(1)->PlayClip(0);
    StartRoutine(ShowOnBoardingUI());
}

Routine UIGameScreen::ShowOnBoardingUI()
{
    // The cell's place on the screen is read below, so the board must have come to rest first.
    co_await Until([] { return !BoardManager::Instance().EntryAnimationPlaying; });
    if (!OnBoardingTemplate_)
        co_return;
    OnBoardingOverlay_ = OnBoardingTemplate_.Instantiate(Object().Parent());
    if (OnBoardingElements* pointer = OnBoardingPointer())
        pointer->PositionElements(Camera::Main()->OnScreen(BoardManager::Instance().GetCurrentOnBoardingCell()), 1);
}

void UIGameScreen::RepositionOnBoardingUI()
{
    // Counted from zero, so this is the fifth key.
    constexpr size_t KeyOfTheCentreCell = 4;
    if (OnBoardingElements* pointer = OnBoardingPointer())
        pointer->RepositionElements(&FillStringButtons_.at(KeyOfTheCentreCell)->Object(), 2);
}

void UIGameScreen::CloseOnBoardingUI()
{
    if (OnBoardingElements* pointer = OnBoardingPointer())
        pointer->HideElements([pointer] { pointer->Object().Destroy(); });
}

void UIGameScreen::FinishOnBoarding()
{
    // Must be reset before `OnFocus`, which would otherwise turn back into the tutorial. With
    // `LostFocus_` set, the ordinary path then animates the parts in, and it rebuilds the keys
    // because the tutorial never stored its layout.
    GameState_ = GameState::None;
    LostFocus_ = true;
    OnFocus({});
    AdsHelper::ShowBanner(0);
}

OnBoardingElements* UIGameScreen::OnBoardingPointer() const
{
    return OnBoardingOverlay_ ? OnBoardingOverlay_->Get<OnBoardingElements>() : nullptr;
}

} // namespace Brevanto::Sudoku::UI
