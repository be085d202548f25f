// The board controller: it owns the 81 cells and turns taps and keys into moves on the puzzle.

#pragma once

#include "foundation/essentials/manager.h"

#include <functional>

namespace Brevanto::Sudoku {

class BoardManager final : public Manager<BoardManager> {
public:
    /// Seconds that the board takes to go when a game is left.
    static constexpr float UsualExitDelay = 0.2f;

    void GetHint();
    void ShakeBoard();
    void HighlightBoardCompleted(std::function<void()> onBallImpact);
    void EndPuzzle();
    void ExitPuzzle(std::function<void()> callback, float exitDelay);
    void ForceExitPuzzle();
    void ForceCheckAutoComplete();
    void ResumeGame(bool fromPauseMenu);
};

} // namespace Brevanto::Sudoku
