// The board controller: it owns the 81 cells and turns taps and keys into moves on the puzzle.

#pragma once

#include "engine/motion/animator.h"
#include "engine/render/sorting.h"
#include "foundation/essentials/animation_helper.h"
#include "foundation/essentials/manager.h"
#include "game/board/board_cell.h"
#include "model/events/app_states.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Brevanto::Themes {
class ThemeUpdater;
}

namespace Brevanto::Sudoku {

class SudokuStore;

/// The game screen drives it, and hears of what happened through the events that it dispatches. Input that does not
/// apply is ignored. Cell (x, y) stands at (x - 4, 4 - y) in the world.
class BoardManager final : public Manager<BoardManager> {
public:
    using Callback = std::function<void()>;
    using Cells = std::vector<BoardCell*>;

    enum class Highlight_Type { None, Single, Multiple_Column, Multiple_Area };

    /// Seconds that the board takes to go when a game is left.
    static constexpr float UsualExitDelay = 0.2f;

    /// From the start of a load with the entrance animation until play begins.
    bool EntryAnimationPlaying = false;
    /// A tap on a cell enters the digit that was chosen last.
    bool QuickMarkMode = false;

    void Describe(Fields& fields) override;

    // Coming and going (board_manager.cpp)

    void Initialize() override;
    void InitializeVars();
    /// A second life first erases the move that lost the game.
    void InitializePuzzle(std::shared_ptr<SudokuPuzzle> sPuzzle, bool entranceAnimation, bool isSecondLife);
    /// After a win: the board fades, and keeps its cells until `ForceExitPuzzle`.
    void EndPuzzle();
    /// An `exitDelay` of 0 waits for the board's animator instead.
    void ExitPuzzle(Callback callback, float exitDelay);
    void ForceExitPuzzle();

    bool IsShowing() const;
    /// Row by row.
    const std::vector<Ref<BoardCell>>& BoardCells() const { return BoardCells_; }

    // Selection and colours (board_selection.cpp)

    void OnCellClicked(BoardCell& cell);
    /// Shows the highlights around a cell, or none. It does not change which cell takes the keys.
    void SelectCells(const BoardCell* cell);
    void SelectFirstEmptyCell();
    /// What a tap enters in quick-mark mode: a digit, 0 to erase, or a negative number for nothing.
    int QuickMarkValue() const { return QuickMarkValue_; }
    void ResetQuickMarkValue() { QuickMarkValue_ = NoQuickMark; }
    void DeselectAllMarkers();
    void OnThemeUpdate();
    void RefreshAllCells();
    void ResetCells();

    // Moves (board_moves.cpp)

    /// `value` is a digit, or 0 to erase.
    void PressKey(int value, bool checkCompleted);
    void EraseCell() { PressKey(0, true); }
    void Undo();
    bool NoteMode() const { return NoteMode_; }
    void SetNoteMode(bool on) { NoteMode_ = on; }

    /// The peers that hold the same digit.
    Cells GetDuplicates(const BoardCell& cell) const;
    /// Takes the note from the selected cell and its peers, and answers where it was.
    std::vector<CellCoordinates> AutoNoteRemoval(int note);
    /// All 0 unless a puzzle is in play.
    DigitCounts GetNumbersFill() const;

    // Winning, losing and help (board_outcomes.cpp)

    bool CheckComplete() const;
    bool CheckFullBoard() const;
    /// Ends in one `PuzzleSolvedEvent`, however often it is called.
    void PlayCompleteAnimation();
    void PerformPuzzleAnimations();
    void ShakeBoard();
    /// The game is won, or is winning itself. It takes no more input and must not be left.
    bool IsFinishing() const { return Won_ || AutoCompletePlaying(); }

    /// Offers auto-complete at most once for each load.
    void CheckAutoComplete(bool showMessage);
    void ForceCheckAutoComplete() { CheckAutoComplete(true); }
    void AutoComplete();
    bool AutoCompletePlaying() const { return AutoComplete_.IsRunning(); }
    void GetHint();
    void FillSelectedCell();

    // The clock and the pause (board_clock.cpp)

    /// A tick of the clock, when one is due or forced. It saves the puzzle if that has changed, or if forced.
    void Save(bool forceSave);
    void SaveData() override;
    std::chrono::seconds GetCurrentTimer() const;
    bool Paused() const { return Paused_ || Loading_; }
    void PauseGame(bool showPauseMenu);
    void ResumeGame(bool fromPauseMenu);

    // The ball and the highlights (board_highlights.cpp)

    /// Plays over the cell's row, column and box, as asked, in place of any highlight that is playing.
    void MultipleHighlights(const BoardCell* cell, bool line, bool column, bool area, Callback onComplete);
    void HighlightBoardCompleted(Callback onBallImpact);
    void HideAllHighlights();
    /// The ball is drawn over the interface, except while a screen lies over the game.
    void ChangeBallOrder(bool defaultOrder);
    /// The speed of a jump, `time` of the way through a highlight.
    float Evaluate(float time) const;

    // The tutorial (board_tutorial.cpp)

    void InitializeOnBoardingPuzzle(std::shared_ptr<SudokuPuzzle> sPuzzle);
    /// Where in the world the cell is that the player is to fill next.
    Vec2 GetCurrentOnBoardingCell() const;

private:
    static constexpr int NoQuickMark = -1;

    using Sharing = bool (BoardCell::*)(const BoardCell&) const;

    // board_manager.cpp
    void OnStart() override { Initialize(); }
    void OrderCells();
    void Prepare(std::shared_ptr<SudokuPuzzle> puzzle, GameState state);
    void StopEverything();
    Routine LoadWithBoardAnimationRoutine(bool entranceAnimation, bool isSecondLife);
    Routine EntranceRoutine();
    Routine AnnounceDigitsRoutine(int framesApart);
    Routine ExitWithBoardAnimationRoutine(Callback onEnd, float exitDelay);
    void BindCell(CellCoordinates place, float showDelay, bool startHidden);
    void BeginPlay();
    float RandomAppearDelay() const;
    const SettingsData& Settings() const;
    bool IsPlaying() const;
    bool TakesInput() const { return Puzzle_ && !Paused() && !IsFinishing(); }
    /// Null off the board.
    BoardCell* CellAt(CellCoordinates place) const;
    /// In board order.
    Cells CellsWhere(const std::function<bool(const BoardCell&)>& test) const;
    Cells UnitOf(const BoardCell& cell, Sharing shares) const;

    // board_moves.cpp
    void ApplyKey(int value, bool checkCompleted);
    void PressKey_Note(int value);
    void PressKey_Static(int value);
    void PressKey_Normal(int value, bool checkCompleted, bool bypassUndo);
    void ChangeDigit(BoardCell& cell, const Callback& write);
    void ReportDigitChange(int previous, int value);

    // board_outcomes.cpp
    bool CountMistake();
    void CheckOutcome();
    void Fail(bool byErrorReached);
    void FillWithSolution(BoardCell& cell, bool checkCompleted);
    Routine AutoCompleteCorRoutine(Cells cells);

    // board_clock.cpp
    void OnFrame() override;
    void StartNextSecond();

    // board_highlights.cpp
    bool UseFastSpeed() const;
    bool BallTakesPart() const;
    bool IsBallOut() const;
    void ShowBall();
    Routine MultipleHighlightsRoutine(const BoardCell* cell, bool line, bool column, bool area, Callback onComplete);
    Routine GenericHighlight(CellCoordinates index, bool line);
    Routine AreaHighlight(const BoardCell* cell);
    Routine OpenHighlightRoutine(Ref<Quorrel::AnimationHelper> highlight, bool withBall);
    Routine CloseHighlightRoutine(Ref<Quorrel::AnimationHelper> highlight, bool keepBall);
    Routine BringBallRoutine(Vec2 target);
    Routine BounceOverRoutine(Cells cells, bool skipFirstJump);
    Routine BounceBallRoutine(float speed, Vec2 moveTo);
    Routine VictoryHighlightRoutine(Callback onBallImpact);

    // board_tutorial.cpp
    Routine LoadBoardForOnBoardingRoutine();
    void OnFirstOnBoardingCellClicked(BoardCell& cell);
    void OnOnBoardingCellCorrect(BoardCell& cell);
    void LoadNextBoardSection(bool line);
    void LoadAllBoard();
    void FinishOnBoarding();

    // Authored parts

    Ref<SceneObject> BoardRoot_;
    Ref<Animator> BoardAnimation_;
    Ref<Quorrel::AnimationHelper> BoardLineAnimation_;
    std::vector<Ref<Themes::ThemeUpdater>> ThemeUpdaters_;
    Ref<Animator> SelectionBall_;
    Ref<SceneObject> SelectionHighlight_;
    Ref<Quorrel::AnimationHelper> SelectionLine_;
    Ref<Quorrel::AnimationHelper> SelectionArea_;
    Ref<Quorrel::AnimationHelper> SelectionFinish_;
    Ref<SortingGroup> SelectionBallSortingGroup_;

    // Authored timing: the curves in jumps a second, the rest in seconds

    Curve SpeedCurve_;
    Curve FastSpeedCurve_;
    float BallHideOffset_ = 0.4f;        ///< From the last landing until the ball goes.
    float HighlightHideOffset_ = 0.2f;   ///< From then until the highlight closes.
    float FinishJumpDelay_ = 1.0f;       ///< From the ball's entrance until its victory jump.
    float FinishHighlightOffset_ = 0.7f; ///< From then until the impact.

    // State

    std::vector<Ref<BoardCell>> BoardCells_;
    Ref<SudokuStore> Store_;
    std::shared_ptr<SudokuPuzzle> Puzzle_;
    GameState GameState_ = GameState::None;
    Ref<BoardCell> SelectedCell_;
    /// From the end of a load, or of the tutorial's steps, until the puzzle ends or is left.
    bool InPuzzle_ = false;
    /// Since the last save.
    bool Changed_ = false;
    /// The two reasons for a pause end apart: a load may end under another screen, and a screen may go during a load.
    bool Paused_ = false;
    bool Loading_ = false;
    bool Won_ = false;
    /// The game time of the last tick.
    double LastSave_ = 0;
    bool NoteMode_ = false;
    /// A digit, 0 to erase, or `NoQuickMark`.
    int QuickMarkValue_ = NoQuickMark;
    bool AutoCompleteAvailable_ = false;
    int ThresholdToAutoComplete_ = 9;
    Highlight_Type CurrentType_ = Highlight_Type::None;
    /// The tutorial's target, which is empty while a step's highlight plays, and how many steps are done.
    Ref<BoardCell> NextCell_;
    int Progress_ = 0;

    RoutineHandle Load_;
    RoutineHandle AutoComplete_;
    RoutineHandle Highlight_;
    RoutineHandle Victory_;
    RoutineHandle NextTarget_;
    RoutineHandle TickAlarm_;

    /// The longest that a cell waits before it appears.
    static constexpr float MaxCellAnimDelay = 0.5f;
};

} // namespace Brevanto::Sudoku
