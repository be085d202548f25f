// The bar and the box that sweep a completed unit, the ball that bounces over it, and the ball's victory jump.

#include "engine/motion/tweens.h"
#include "engine/routines/scheduler.h"
#include "foundation/essentials/macros.h"
#include "game/board/board_manager.h"
#include "game/store/sudoku_store.h"

namespace Brevanto::Sudoku {
namespace {

// Plays the animations over completed rows, columns and boxes, and the ball's jump after a win, as
// coroutines that wait on one another. A request ends the highlight in progress, then plays row,
// column and box in that order; each opens its bar or box, brings the ball, lets it bounce and
// closes. The units share one ball and `CurrentType_`, which has to be set before the first of
// them starts. A routine killed through `Highlight_` or `Victory_` cleans up nothing itself, so
// its caller must hide what it had shown.
constexpr char VictoryTrigger[] = "Victory";
constexpr char VictoryState[] = "Board_Ball_VictoryJump";

/// The ball spirals out of a box's centre. These index its cells row by row.
constexpr std::array BoxSequence{4, 5, 8, 7, 6, 3, 0, 1, 2};

/// Seconds before its end at which a jump hands over, so that the next one leaves from the landing's squash.
constexpr float JumpOffset = 0.04f;
constexpr float FastJumpOffset = 0.03f;
/// Seconds before a highlight is fully open at which the ball sets off.
constexpr float ShowBallOffset = 1.0f;
constexpr float CloseHighlightDelay = 0.15f;

constexpr int OpenClip = 0;
constexpr int CloseClip = 1;

// Grid rows count downwards while world y points up, so y is flipped: cell (0, 0) lands at (-4, 4)
// and cell (4, 4) at the origin.
Vec2 PositionOf(CellCoordinates place)
{
    constexpr int Middle = GridSize / 2;
    return {static_cast<float>(place.x - Middle), static_cast<float>(Middle - place.y)};
}

Vec2 PositionOf(const BoardCell& cell)
{
    return PositionOf(cell.Cell()->Coordinates);
}

bool IsAt(const Component& component, Vec2 position)
{
    return (component.Place().Position() - position).Length() <= 0.00001f;
}

BoardManager::Highlight_Type TypeOf(bool line, bool column, bool area)
{
    using enum BoardManager::Highlight_Type;
    // Each flag adds 0 or 1. Row and box make 2 and give `Multiple_Area`; row and column also make
    // 2, but give `Multiple_Column`. The type thus names the last unit to play.
    if (line + column + area > 1)
        return area ? Multiple_Area : Multiple_Column;
    return line || column || area ? Single : None;
}

} // namespace

void BoardManager::HideAllHighlights()
{
    KillTweens(SelectionBall_->Object());
    // A trigger that is still pending could otherwise set off a jump when the ball is next shown.
    SelectionBall_->ResetTrigger(Macros::TRIGGER_JUMP);
    SelectionBall_->ResetTrigger(VictoryTrigger);
    SetActive(SelectionBall_, false);
    SetActive(SelectionLine_, false);
    SetActive(SelectionArea_, false);
    SetActive(SelectionHighlight_, false);
}

void BoardManager::ChangeBallOrder(bool defaultOrder)
{
    SelectionBallSortingGroup_->SetSortingLayer(defaultOrder ? Macros::OVERLAY_EFFECTS_LAYER
                                                             : Macros::GAME_EFFECTS_LAYER);
}

bool BoardManager::UseFastSpeed() const
{
    // The null test must come first, because the rest reads through `Store_`. The tutorial keeps
    // the slow curve whatever the configuration says.
    return !Store_ || (GameState_ != GameState::OnBoarding && Store_->ConfigData().FastBoardAnimations);
}

float BoardManager::Evaluate(float time) const
{
    return (UseFastSpeed() ? FastSpeedCurve_ : SpeedCurve_).Evaluate(time);
}

bool BoardManager::BallTakesPart() const
{
    return GameState_ == GameState::OnBoarding ||
           (Settings().BoardAnimationsToggle && Settings().ExtraAnimationsToggle);
}

bool BoardManager::IsBallOut() const
{
    // After a run the ball is flagged as hidden while its object is still active, so both are
    // checked.
    return SelectionBall_->Object().IsActiveSelf() && !SelectionBall_->GetBool(Macros::BOOL_HIDDEN);
}

void BoardManager::ShowBall()
{
    SetActive(SelectionBall_, true);
    SelectionBall_->SetBool(Macros::BOOL_HIDDEN, false);
}

// A null cell just ends the current highlight. The `onComplete` of a highlight that is cut short
// is dropped with its routine.
void BoardManager::MultipleHighlights(const BoardCell* cell, bool line, bool column, bool area, Callback onComplete)
{
    // One that is cut short never closes what it opened.
    Highlight_.Kill();
    SetActive(SelectionLine_, false);
    SetActive(SelectionArea_, false);
    if (cell)
        Highlight_ = RunRoutine(MultipleHighlightsRoutine(cell, line, column, area, std::move(onComplete)));
}

Routine BoardManager::MultipleHighlightsRoutine(const BoardCell* cell, bool line, bool column, bool area,
                                                Callback onComplete)
{
    CurrentType_ = TypeOf(line, column, area);
    if (line)
        co_await GenericHighlight(cell->Cell()->Coordinates, true);
    if (column)
        co_await GenericHighlight(cell->Cell()->Coordinates, false);
    if (area)
        co_await AreaHighlight(cell);
    if (onComplete)
        onComplete();
}

Routine BoardManager::GenericHighlight(CellCoordinates index, bool line)
{
    BoardCell& cell = *CellAt(index);
    const Vec2 position = PositionOf(index);
    const bool withBall = BallTakesPart();
    // Of several units only the last gets the whole run. In those before it the ball just hops on the cell.
    const bool fastMode =
        CurrentType_ == Highlight_Type::Multiple_Area || (CurrentType_ == Highlight_Type::Multiple_Column && line);

    SelectionLine_->Place().SetPosition(line ? Vec2{0, position.y} : Vec2{position.x, 0});
    SelectionLine_->Place().SetRotation({0, 0, line ? 0.0f : -90.0f});
    co_await OpenHighlightRoutine(SelectionLine_, withBall);

    if (withBall) {
        // The cells come in board order, so the front one is the left end of a row or the top of a
        // column.
        const Cells cells = UnitOf(cell, line ? &BoardCell::SharesRow : &BoardCell::SharesColumn);
        const Vec2 target = fastMode ? position : PositionOf(*cells.front());
        // This must be read before `BringBallRoutine`, which leaves the ball out and at the target
        // in every case.
        const bool jumpsThere = IsBallOut() && !IsAt(*SelectionBall_, target);
        co_await BringBallRoutine(target);
        // A ball that was just placed, or stood here already, has made no jump yet, so it hops on
        // the spot.
        if (fastMode && !jumpsThere)
            co_await BounceBallRoutine(Evaluate(0), target);
        if (fastMode || jumpsThere)
            cell.PlayPressAnimation(false, false);
        if (!fastMode)
            co_await BounceOverRoutine(cells, false);
    }
    co_await CloseHighlightRoutine(SelectionLine_, withBall && fastMode);
}

Routine BoardManager::AreaHighlight(const BoardCell* cell)
{
    const Cells box = UnitOf(*cell, &BoardCell::SharesBox);
    // `CellsWhere` skips cells without a model, so a box may come up short, and the spiral's
    // indexes would then run past its end.
    if (box.size() < BoxSequence.size())
        co_return;
    Cells spiral;
    for (const int index : BoxSequence)
        spiral.push_back(box[index]);
    const Vec2 centre = PositionOf(*spiral.front());
    const bool withBall = BallTakesPart();

    SelectionArea_->Place().SetPosition(centre);
    co_await OpenHighlightRoutine(SelectionArea_, withBall);
    if (withBall) {
        co_await BringBallRoutine(centre);
        // After another unit the ball has normally just jumped to the centre, so the first jump is
        // left out. For a lone box it makes that jump here.
        co_await BounceOverRoutine(spiral, CurrentType_ == Highlight_Type::Multiple_Area);
    }
    co_await CloseHighlightRoutine(SelectionArea_, false);
}

Routine BoardManager::OpenHighlightRoutine(Ref<Quorrel::AnimationHelper> highlight, bool withBall)
{
    SetActive(SelectionHighlight_, true);
    SetActive(highlight, true);
    highlight->PlayClip(OpenClip);
    // With the ball, the caller goes on a second before the clip ends: a clip of 1.5 seconds is
    // waited on for 0.5.
    co_await Seconds{highlight->GetCurrentClipLength() - (withBall ? ShowBallOffset : 0)};
}

Routine BoardManager::CloseHighlightRoutine(Ref<Quorrel::AnimationHelper> highlight, bool keepBall)
{
    highlight->PlayClip(CloseClip);
    co_await Seconds{highlight->GetCurrentClipLength() + CloseHighlightDelay};
    if (!keepBall)
        SetActive(SelectionBall_, false);
    SetActive(highlight, false);
    SetActive(SelectionHighlight_, false);
}

// A ball that is not out is moved before it is shown, so that it does not appear at its old place.
Routine BoardManager::BringBallRoutine(Vec2 target)
{
    if (!IsBallOut())
        SelectionBall_->Place().SetPosition(target);
    else if (!IsAt(*SelectionBall_, target))
        co_await BounceBallRoutine(Evaluate(0), target);
    ShowBall();
}

Routine BoardManager::BounceOverRoutine(Cells cells, bool skipFirstJump)
{
    for (size_t step = 0; step < cells.size(); ++step) {
        // Over nine cells this runs from 0 to 1, so step 4 reads the speed curve at 0.5 and step 8
        // at its end.
        const float progress = static_cast<float>(step) / (GridSize - 1);
        if (step > 0 || !skipFirstJump)
            co_await BounceBallRoutine(Evaluate(progress), PositionOf(*cells[step]));
        cells[step]->PlayPressAnimation(false, false);
    }
    co_await Seconds{BallHideOffset_};
    SelectionBall_->SetBool(Macros::BOOL_HIDDEN, true);
    co_await Seconds{HighlightHideOffset_};
}

Routine BoardManager::BounceBallRoutine(float speed, Vec2 moveTo)
{
    SelectionBall_->SetFloat(Macros::FLOAT_SPEED, speed);
    SelectionBall_->SetTrigger(Macros::TRIGGER_JUMP);
    // The previous jump hands over before its tween has ended, so that tween must go before a new
    // one moves the ball.
    KillTweens(SelectionBall_->Object());
    TweenPosition(SelectionBall_->Object(), moveTo, 1 / speed).UseEase(Ease::InOutCubic);
    // At a speed of 2 the tween lasts 0.5 seconds and the wait 0.46, or 0.47 in fast mode. The
    // speed is a divisor, so the curves must stay above 0.
    co_await Seconds{1 / speed - (UseFastSpeed() ? FastJumpOffset : JumpOffset)};
    SelectionBall_->SetFloat(Macros::FLOAT_SPEED, 1);
}

void BoardManager::HighlightBoardCompleted(Callback onBallImpact)
{
    // From here `IsFinishing` holds, and `TakesInput` refuses keys and undo.
    Won_ = true;
    Highlight_.Kill();
    ResetCells();
    KillTweens(SelectionBall_->Object());
    SelectionBall_->SetBool(Macros::BOOL_HIDDEN, true);
    RunSingleRoutine(Victory_, VictoryHighlightRoutine(std::move(onBallImpact)));
}

Routine BoardManager::VictoryHighlightRoutine(Callback onBallImpact)
{
    constexpr float Hush = 0.5f;
    constexpr float Afterglow = 0.2f;

    co_await Seconds{Hush};
    SelectionBall_->Place().SetPosition({});
    ShowBall();
    co_await Seconds{FinishJumpDelay_};
    SelectionBall_->SetTrigger(VictoryTrigger);
    // The state's length is read below, so the animator must have entered the jump first.
    co_await Until([this] { return SelectionBall_->StateName() == VictoryState; });
    CallDelayed(*this, SelectionBall_->StateLength(), [this] { SelectionBall_->SetBool(Macros::BOOL_HIDDEN, true); });
    co_await Seconds{FinishHighlightOffset_};

    if (onBallImpact)
        onBallImpact();
    co_await OpenHighlightRoutine(SelectionFinish_, false);
    co_await Seconds{Afterglow};
    // `HideAllHighlights` does not cover the finish highlight, so it is switched off separately.
    SetActive(SelectionFinish_, false);
    HideAllHighlights();
}

} // namespace Brevanto::Sudoku
