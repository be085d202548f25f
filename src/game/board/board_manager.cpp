// The board's set-up, and how a puzzle comes onto it and leaves it.

#include "game/board/board_manager.h"

#include "engine/core/random.h"
#include "engine/routines/scheduler.h"
#include "foundation/essentials/macros.h"
#include "game/store/sudoku_store.h"
#include "theming/theme_updater.h"

namespace Brevanto::Sudoku {

// Sets up the board's cells once, then carries each puzzle through loading, play and leaving. A
// load stops whatever was running, stores the puzzle, binds its cells to the scene's cells,
// announces the digit counts and opens play. `Loading_` keeps the board paused until the load
// routine clears it, and `InPuzzle_` marks the time from then until the puzzle ends or is left.
// Leaving pauses the board, waits for its animation and then clears the cells. The lookups at the
// end serve the other parts of the class and rely on the cells being in row order.
REGISTER_COMPONENT(BoardManager);

void BoardManager::Describe(Fields& fields)
{
    fields("BoardRoot", BoardRoot_)("BoardAnimation", BoardAnimation_)("BoardLineAnimation", BoardLineAnimation_);
    fields("ThemeUpdaters", ThemeUpdaters_);
    fields("SelectionBall", SelectionBall_)("SelectionBallSortingGroup", SelectionBallSortingGroup_);
    fields("SelectionHighlight", SelectionHighlight_)("SelectionLine", SelectionLine_);
    fields("SelectionArea", SelectionArea_)("SelectionFinish", SelectionFinish_);
    fields("SpeedCurve", SpeedCurve_)("FastSpeedCurve", FastSpeedCurve_);
    fields("BallHideOffset", BallHideOffset_)("HighlightHideOffset", HighlightHideOffset_);
    fields("FinishJumpDelay", FinishJumpDelay_)("FinishHighlightOffset", FinishHighlightOffset_);
}

void BoardManager::Initialize()
{
    GameState_ = GameState::None;
    Store_ = SudokuStore::Instance();
    AutoCompleteAvailable_ = false;
    QuickMarkMode = false;
    ResetQuickMarkValue();
    // The cells must be collected before `ForceExitPuzzle` goes over them below.
    OrderCells();
    BoardAnimation_->SetBool(Macros::BOOL_PLAY, false);
    StopEverything();
    ForceExitPuzzle();
}

// The scene holds the cells box by box.
void BoardManager::OrderCells()
{
    const Cells found = Object().GetAllInChildren<BoardCell>(Search::All);
    BoardCells_.clear();
    for (int index = 0; index < CellCount; ++index) {
        const auto [x, y] = CellCoordinates::FromIndex(index);
        const int box = y / BoxSize * BoxSize + x / BoxSize;
        // Cell (1, 1) is in box 0 and is found at 0 * 9 + 1 * 3 + 1 = 4. Cell (3, 3) is in box 4
        // and is found at 4 * 9 = 36. `at` throws if the scene holds too few cells.
        BoardCells_.emplace_back(found.at(box * GridSize + y % BoxSize * BoxSize + x % BoxSize));
    }
}

void BoardManager::InitializeVars()
{
    Loading_ = true;
    Won_ = false;
    ThresholdToAutoComplete_ = Store_->ConfigData().AutoCompleteThreshold;
    StartNextSecond();
    NoteMode_ = false;
    AutoCompleteAvailable_ = false;
    BoardRoot_->SetActive(true);
    OnThemeUpdate();
}

void BoardManager::Prepare(std::shared_ptr<SudokuPuzzle> puzzle, GameState state)
{
    // This comes first for two reasons: it may still write to the old puzzle, which is replaced
    // last, and it clears `Loading_`, which `InitializeVars` then sets.
    StopEverything();
    GameState_ = state;
    InitializeVars();
    Puzzle_ = std::move(puzzle);
}

void BoardManager::StopEverything()
{
    // A load that is cut short leaves a game that can be continued.
    if (Load_.IsRunning())
        Puzzle_->ProgressState = PuzzleProgressState::Playing;
    for (const RoutineHandle& routine : {Load_, AutoComplete_, Highlight_, Victory_, NextTarget_})
        routine.Kill();
    // A killed load can no longer clear these flags itself, and the board would stay paused.
    Loading_ = false;
    EntryAnimationPlaying = false;
    NextCell_ = nullptr;
    HideAllHighlights();
    SetActive(SelectionFinish_, false);
}

void BoardManager::InitializePuzzle(std::shared_ptr<SudokuPuzzle> sPuzzle, bool entranceAnimation, bool isSecondLife)
{
    Prepare(std::move(sPuzzle), GameState::None);
    // `PressKey` would refuse this while `Loading_` is set. It must also run before the load,
    // since `SelectedCell_` still points at the losing move and `BeginPlay` clears it.
    if (isSecondLife)
        ApplyKey(0, true);
    Load_ = RunRoutine(LoadWithBoardAnimationRoutine(entranceAnimation, isSecondLife));
}

Routine BoardManager::LoadWithBoardAnimationRoutine(bool entranceAnimation, bool isSecondLife)
{
    Puzzle_->ProgressState = PuzzleProgressState::None;
    if (entranceAnimation)
        co_await EntranceRoutine();
    for (int index = 0; index < CellCount; ++index)
        BindCell(CellCoordinates::FromIndex(index), isSecondLife ? 0 : RandomAppearDelay(), false);
    co_await AnnounceDigitsRoutine(1);

    BeginPlay();
    Loading_ = false;
    InPuzzle_ = true;
    // The app was closed between the winning move and the ball's impact.
    if (CheckComplete())
        PlayCompleteAnimation();
}

Routine BoardManager::EntranceRoutine()
{
    constexpr float CellsOverlapLines = 0.5f;
    EntryAnimationPlaying = true;
    for (const auto& cell : BoardCells_)
        cell->Vanish();
    BoardAnimation_->SetFloat(Macros::FLOAT_SPEED, 1);
    co_await NextFrame{};
    BoardAnimation_->SetBool(Macros::BOOL_PLAY, true);
    // Returns half a second before the lines are finished, so that the cells begin to appear over
    // the end of their animation.
    co_await Seconds{BoardLineAnimation_->GetCurrentClipLength() - CellsOverlapLines};
}

void BoardManager::BindCell(CellCoordinates place, float showDelay, bool startHidden)
{
    // The pointer aims at one cell but shares ownership of the whole puzzle, which therefore lives
    // as long as a board cell holds its model.
    std::shared_ptr<SudokuCell> model(Puzzle_, &Puzzle_->Puzzle[place]);
    CellAt(place)->Initialize(std::move(model), std::bind_front(&BoardManager::OnCellClicked, this), showDelay,
                              startHidden);
}

// Once the cells have appeared, the keypad's bars fill one after another.
Routine BoardManager::AnnounceDigitsRoutine(int framesApart)
{
    co_await Seconds{MaxCellAnimDelay};
    const DigitCounts counts = BoardRules::CountDigits(*Puzzle_);
    for (int digit = 1; digit <= GridSize; ++digit) {
        // With `true` the number is the digit's total on the board; `ReportCount` sends `false`
        // with a change of one.
        SKDispatcher::Instance().Dispatch(BoardCellUpdateEvent(digit, counts[digit - 1], true));
        for (int frame = 0; frame < framesApart; ++frame)
            co_await NextFrame{};
    }
}

void BoardManager::BeginPlay()
{
    SelectedCell_ = nullptr;
    // Clears the highlights, which resetting `SelectedCell_` alone would leave on the board.
    SelectCells(nullptr);
    Puzzle_->ProgressState = PuzzleProgressState::Playing;
    EntryAnimationPlaying = false;
    CheckAutoComplete(false);
}

void BoardManager::EndPuzzle()
{
    InPuzzle_ = false;
    // The board goes at half speed after a win. `EntranceRoutine` sets the speed back to 1.
    BoardAnimation_->SetFloat(Macros::FLOAT_SPEED, 0.5f);
    BoardAnimation_->SetBool(Macros::BOOL_PLAY, false);
    BoardAnimation_->SetBool(Macros::BOOL_SELECTION, false);
}

void BoardManager::ExitPuzzle(Callback callback, float exitDelay)
{
    StopEverything();
    // Stopping has cleared `Loading_`, so this pause is what keeps input out while the board goes.
    // It also saves a pending change.
    PauseGame(false);
    RunRoutine(ExitWithBoardAnimationRoutine(std::move(callback), exitDelay));
}

Routine BoardManager::ExitWithBoardAnimationRoutine(Callback onEnd, float exitDelay)
{
    BoardAnimation_->SetBool(Macros::BOOL_PLAY, false);
    co_await Seconds{exitDelay > 0 ? exitDelay : BoardAnimation_->StateLength()};
    ForceExitPuzzle();
    if (onEnd)
        onEnd();
}

void BoardManager::ForceExitPuzzle()
{
    // `Puzzle_` stays set after leaving, so this flag is what brings the timer and the digit
    // counts back to 0.
    InPuzzle_ = false;
    Won_ = false;
    for (const auto& cell : BoardCells_) {
        cell->Vanish();
        cell->Reset();
    }
    BoardRoot_->SetActive(false);
}

bool BoardManager::IsShowing() const
{
    // Leaving clears the animator's flag first and the root later, so this turns false as soon as
    // the board starts to go.
    return BoardRoot_->IsActiveSelf() && BoardAnimation_->GetBool(Macros::BOOL_PLAY);
}

float BoardManager::RandomAppearDelay() const
{
    return RandomRange(0.0f, MaxCellAnimDelay);
}

const SettingsData& BoardManager::Settings() const
{
    return Store_->SettingsData();
}

bool BoardManager::IsPlaying() const
{
    return Puzzle_ && Puzzle_->ProgressState == PuzzleProgressState::Playing;
}

BoardCell* BoardManager::CellAt(CellCoordinates place) const
{
    return place.IsOnBoard() ? BoardCells_[place.Index()].Get() : nullptr;
}

BoardManager::Cells BoardManager::CellsWhere(const std::function<bool(const BoardCell&)>& test) const
{
    Cells cells;
    for (const auto& cell : BoardCells_) {
        // Cells without a model are passed over, so a test may read `cell.Cell()` without a null
        // check.
        if (cell->Cell() && test(*cell))
            cells.push_back(cell.Get());
    }
    return cells;
}

BoardManager::Cells BoardManager::UnitOf(const BoardCell& cell, Sharing shares) const
{
    return CellsWhere([&](const BoardCell& other) { return (cell.*shares)(other); });
}

} // namespace Brevanto::Sudoku
