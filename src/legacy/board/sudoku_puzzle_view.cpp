// The older board's set-up, its layout and its clock.

#include "legacy/board/sudoku_puzzle_view.h"

#include "engine/scene/frame_time.h"
#include "engine/ui/layout.h"
#include "foundation/localization/localized_text.h"
#include "legacy/common/dispatch.h"
#include "legacy/common/named_calls.h"
#include "legacy/widgets/message_box.h"
#include "model/bank/puzzle_provider.h"
#include "model/saturating.h"
#include "model/settings/settings_v1.h"

namespace Brevanto::Sudoku::Legacy {

REGISTER_COMPONENT(SudokuPuzzleView);

namespace {

/// A challenge allows nine tenths of the median time, which only the bank knows.
std::optional<int32_t> ChallengeSecondsOf(const SudokuPuzzle& puzzle)
{
    // A median of 125000 ms gives 125 s, and nine tenths of that is 112.5, which the cast cuts to
    // 112. A puzzle that is no challenge is not looked up at all. It gets no limit, and neither
    // does a challenge that the bank doesn't hold, so the clock counts up for both.
    const PuzzleData* data = puzzle.IsChallenge ? PuzzleProvider::GetPuzzle(puzzle.ID) : nullptr;
    return data ? std::optional(static_cast<int32_t>(data->MedianTimeMS / 1000 * 0.9f)) : std::nullopt;
}

} // namespace

void SudokuPuzzleView::Describe(Fields& fields)
{
    fields("CellTemplate", CellTemplate_)("_TimerText", TimerText_)("_ErrorsCountValue", ErrorsCountValue_);
    fields("_ErrorsContainer", ErrorsContainer_)("_TimeContainer", TimeContainer_);
    fields("_PuzzleRoot", PuzzleRoot_)("_LinesRoot", LinesRoot_)("_KeypadRoot", KeypadRoot_)("_Lock", Lock_);
    fields("_ResumeButton", ResumeButton_)("_RestartButton", RestartButton_);
    fields("_NormalThickness", NormalThickness_)("_BorderThickness", BorderThickness_);
}

bool SudokuPuzzleView::OnCall(std::string_view name, std::string_view argument)
{
    // This is the one call that takes an argument, so it is handled apart from the table of plain
    // methods below. Any argument other than "true" turns note mode off.
    if (name == "SetNote") {
        SetNote(argument == "true");
        return true;
    }
    return CallByName(*this, name,
                      {{"Undo", &SudokuPuzzleView::Undo},
                       {"Pause", &SudokuPuzzleView::Pause},
                       {"Resume", &SudokuPuzzleView::Resume},
                       {"Restart", &SudokuPuzzleView::Restart},
                       {"DebugSolve", &SudokuPuzzleView::DebugSolve},
                       {"InvalidatePuzzle", &SudokuPuzzleView::InvalidatePuzzle}});
}

void SudokuPuzzleView::OnEnabled()
{
    // The first tick falls a full second after the board is enabled, not in its first frame.
    LastSave_ = FrameTime::Current().Now;
    if (!LayoutInitialized_)
        StartRoutine(InitializeLayout());
}

void SudokuPuzzleView::OnFrame()
{
    // Called in each frame of play; `Save` itself holds the clock to one tick a second.
    if (IsPlaying())
        Save(false);
}

Routine SudokuPuzzleView::InitializeLayout()
{
    // The panel's own layout settles at the end of the frame in which it appears.
    co_await NextFrame{};
    co_await Until([this] { return Place().Size().y > 0; });

    // The largest centred square that the parent has room for: 400 by 600 gives a side of 400 and
    // margins of 0 and 100, so the insets trim only the top and bottom.
    const Vec2 room = Object().Parent()->Place().Size();
    const float side = std::min(room.x, room.y);
    const Vec2 margin = (room - Vec2{side, side}) / 2;
    Place().SetInsets({margin.x, margin.y, margin.x, margin.y});

    // Read after the insets are set, because the cells divide the square and not the panel's
    // earlier size.
    const float cell = Place().Size().x / GridSize;
    PuzzleRoot_->GetOrAdd<GridLayout>().SetCellSize({cell, cell});
    // One line more than there are cells in a row, since the last one closes the far edge.
    for (int index = 0; index <= GridSize; ++index)
        CreateLines(index);
    LayoutInitialized_ = true;
}

void SudokuPuzzleView::CreateLines(int index)
{
    const SudokuTheme& theme = SudokuTheme::SelectedTheme();
    const bool isBorder = index % BoxSize == 0;
    const auto create = [&](std::string_view name, Vec2 position, Vec2 size) {
        SceneObject& line = SceneObject::Create(Format(name, index), LinesRoot_.Get());
        line.Place().SetPosition(position);
        line.Place().SetSize(size);
        Image& image = line.Add<Image>();
        image.SetColor(isBorder ? theme.ThickGridLines : theme.ThinGridLines);
        (isBorder ? ThickLineList_ : ThinLineList_).emplace_back(image);
        // Keeps the thin lines ahead of the borders in sibling order, though the two kinds are
        // created in turn.
        if (!isBorder)
            line.SetAsFirstSibling();
    };

    const Vec2 board = Place().Size();
    const float offset = board.x / GridSize * static_cast<float>(index) - board.y / 2;
    const float thickness = isBorder ? BorderThickness_ : NormalThickness_;
    create("HLine{0}", {0, offset}, {board.x, thickness});
    create("VLine{0}", {offset, 0}, {thickness, board.y + BorderThickness_});
}

void SudokuPuzzleView::Initialize()
{
    int digit = 0;
    // The digit comes from the order in which the keys are found, starting at 1, so reordering
    // them in the scene renumbers them. Until this has run, the loops over `KeypadNumbers_` have
    // nothing to act on.
    for (KeypadNumberButton* key : KeypadRoot_->GetAllInChildren<KeypadNumberButton>(Search::All)) {
        key->Initialize(++digit);
        KeypadNumbers_[digit] = key;
        key->Refresh();
    }
}

void SudokuPuzzleView::InitializePuzzle(std::shared_ptr<Sudoku::SudokuPuzzle> puzzle)
{
    // A win that is still being celebrated must not be reported for this game.
    Ending_.Kill();
    // The views refer to cells that belong to the puzzle. Until `BindCells` has run they may still
    // point into the previous one, so nothing before it may read a cell through a view.
    Puzzle_ = std::move(puzzle);
    // The game is in play from here on, and the earlier state is kept for the completion check at
    // the end.
    const PuzzleProgressState before = std::exchange(Puzzle_->ProgressState, PuzzleProgressState::Playing);
    ChallengeSeconds_ = ChallengeSecondsOf(*Puzzle_);
    ShowErrors();
    ShowTimeContainer();
    ShowClock();
    ErrorsContainer_->SetActive(HasMistakeLimit());

    // The keys' squares are emptied first, since `BindCells` fills them again from the new
    // puzzle's digits.
    ResetValueSquareViews();
    for (const auto& [digit, key] : KeypadNumbers_)
        key->ResetKeypadButton();
    BindCells();
    // Needs the views, so it comes after `BindCells`; on the first puzzle it would otherwise
    // return without colouring anything.
    OnThemeChange();
    // A second pass, because a duplicate is a matter between cells: each of them must be bound to
    // this puzzle before any is compared.
    for (const Ref<SudokuCellView>& view : CellList_)
        ValidateCell(*view);

    SelectedCell_ = nullptr;
    SelectCells(nullptr);
    ClearLock();

    // A game that was saved during its celebration has no move left to win it with.
    if (before == PuzzleProgressState::Playing && CheckComplete())
        Celebrate();
}

void SudokuPuzzleView::BindCells()
{
    // The views are created for the first puzzle and bound again for each later one, so the click
    // handler and the cell are replaced while the scene object stays.
    for (int index = 0; index < CellCount; ++index) {
        Ref<SudokuCellView>& view = CellList_[index];
        if (!view) {
            view = CellTemplate_.Instantiate<SudokuCellView>(PuzzleRoot_.Get());
            view->Object().Name += std::to_string(index);
        }
        SudokuCell& cell = Puzzle_->Puzzle[index];
        view->Initialize(cell, [this](SudokuCellView& clicked) { OnCellClicked(clicked); });
        // An empty cell passes digit 0, for which there is no key, so the call does nothing.
        UpdateValueSquareViews(cell.Value, cell.Value != 0, cell.Coordinates);
    }
}

void SudokuPuzzleView::OnDefeatReset()
{
    ShowErrors();
    ClearLock();
}

void SudokuPuzzleView::OnThemeChange()
{
    // A theme may change before the first puzzle. Nothing is lost by returning, as
    // `InitializePuzzle` comes back here once the cells exist.
    if (!HasCells())
        return;
    RefreshCellColors();
    for (const Ref<Image>& line : ThinLineList_)
        line->SetColor(SudokuTheme::SelectedTheme().ThinGridLines);
    for (const Ref<Image>& line : ThickLineList_)
        line->SetColor(SudokuTheme::SelectedTheme().ThickGridLines);
}

void SudokuPuzzleView::OnSettingsChanged()
{
    // The keys outlive the puzzles, so they follow the settings before the first one too.
    for (const auto& [digit, key] : KeypadNumbers_)
        key->Refresh();
    if (!Puzzle_)
        return;
    ShowTimeContainer();
    RefreshCellColors();
}

void SudokuPuzzleView::RefreshCellColors()
{
    for (const Ref<SudokuCellView>& view : CellList_)
        view->RefreshColors();
}

void SudokuPuzzleView::RefreshTranslation()
{
    UpdateLocalizedFont(TimerText_, FontKeyEnum::NORMAL);
}

// The clock stops as well, because `OnFrame` asks `IsPlaying`, which reads this flag.
void SudokuPuzzleView::SetPaused(bool paused)
{
    Paused_ = paused;
    PuzzleRoot_->SetActive(!paused);
    ResumeButton_->SetActive(paused);
    RestartButton_->SetActive(paused);
}

void SudokuPuzzleView::Restart()
{
    StartRoutine(StartReset());
}

Routine SudokuPuzzleView::StartReset()
{
    // The reset happens only in the callback. `Resume` follows the event, so the board is still
    // hidden while the restart is dispatched.
    return MessageBox::Confirm("RESTART_PUZZLE_WARNING", [this] {
        Dispatch(RestartPuzzleEvent{});
        Resume();
    });
}

bool SudokuPuzzleView::IsPlaying() const
{
    return Puzzle_ && Puzzle_->ProgressState == PuzzleProgressState::Playing && !Paused_;
}

// Needs a puzzle, unlike `IsPlaying`, which answers false without one.
bool SudokuPuzzleView::HasMistakeLimit() const
{
    return Puzzle_->MistakeLimit || Puzzle_->IsCampaign();
}

// Time is counted in ticks and not measured: after a pause of a minute, the first tick still adds
// one second. `force` skips the wait, and also sends the save event when nothing has changed.
void SudokuPuzzleView::Save(bool force)
{
    const double now = FrameTime::Current().Now;
    if (!Puzzle_ || (!force && now - LastSave_ < 1))
        return;
    LastSave_ = now;
    Increment(Puzzle_->ElapsedSeconds);
    ShowClock();
    if (Puzzle_->ProgressState == PuzzleProgressState::Playing && (force || Changed_)) {
        // Cleared before the event goes out, so a change made while it is handled stays marked for
        // the next tick.
        Changed_ = false;
        Dispatch(SavePuzzleEvent{});
    }
}

void SudokuPuzzleView::ShowErrors()
{
    // `OnDefeatReset` may arrive before there is a puzzle; the counter is then left as it is.
    if (!Puzzle_)
        return;
    SetLocalizedTextLiteral(ErrorsCountValue_, "{0}/{1}", FontKeyEnum::NORMAL,
                            {.Args = {Puzzle_->Errors, SettingsV1::ErrorLimit()}});
}

void SudokuPuzzleView::ShowClock()
{
    const int64_t elapsed = Puzzle_->ElapsedSeconds;
    // With a limit of 112 and 40 seconds gone, 72 remain, shown as 1:12. Without a limit, 65
    // seconds gone show as 1:05.
    const int64_t seconds = ChallengeSeconds_ ? *ChallengeSeconds_ - elapsed : elapsed;
    TimerText_->SetText(Format("{0}:{1:00}", seconds / 60, seconds % 60));
}

void SudokuPuzzleView::ShowTimeContainer()
{
    // A challenge shows its clock even if the player has turned the timer off.
    TimeContainer_->SetActive(SettingsV1::ShowTimer() || Puzzle_->IsChallenge);
}

void SudokuPuzzleView::UpdateValueSquareViews(int digit, bool filled, CellCoordinates coordinates)
{
    if (const auto key = KeypadNumbers_.find(digit); key != KeypadNumbers_.end())
        key->second->SetSquareFilled(filled, coordinates);
}

void SudokuPuzzleView::ResetValueSquareViews()
{
    for (const auto& [digit, key] : KeypadNumbers_)
        key->ResetSquares();
}

void SudokuPuzzleView::ResetKeypadButtons()
{
    for (const auto& [digit, key] : KeypadNumbers_)
        key->DisableLock();
}

void SudokuPuzzleView::ClearLock()
{
    // Every key is released, not just the locked one, so this also works when no digit is locked.
    LockedNumber_ = NoLock;
    ResetKeypadButtons();
}

} // namespace Brevanto::Sudoku::Legacy
