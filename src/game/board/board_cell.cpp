// A cell's content and its colours.

#include "game/board/board_cell.h"

#include "engine/data/strings.h"
#include "foundation/essentials/utilities/scene_tree.h"
#include "game/store/sudoku_store.h"
#include "model/puzzle/puzzle_cell_state.h"
#include "theming/theme_helper.h"
#include "theming/theme_manager.h"

namespace Brevanto::Sudoku {

REGISTER_COMPONENT(BoardCell);

namespace {

const SettingsData& Settings()
{
    return SudokuStore::Instance()->SettingsData();
}

void Wear(const Ref<Themes::ThemeElement>& element, const std::string& theme, BoardState state)
{
    if (element)
        Themes::ThemeHelper::ApplyState(*element, theme, NameOf(state));
}

} // namespace

void BoardCell::Describe(Fields& fields)
{
    fields("AnimationHelper", AnimationHelper_)("AnimationPressIndex", AnimationPressIndex_);
    fields("AnimationShowIndex", AnimationShowIndex_)("AnimationHideIndex", AnimationHideIndex_);
    fields("MainNumber", MainNumber_)("MainNumberContainer", MainNumberContainer_);
    fields("NoteNumbers", NoteNumbers_)("NoteNumbersContainer", NoteNumbersContainer_);
    fields("MeshPressCorrect", MeshPressCorrect_)("MeshPressWrong", MeshPressWrong_);
    fields("ThemeElements", ThemeElements_)("NotesThemeElements", NotesThemeElements_);
}

void BoardCell::Initialize(std::shared_ptr<SudokuCell> cell, ClickAction onClick, float showDelay, bool startHidden)
{
    // First, while the old cell is still bound: it stops the routines that read `Cell_`, and it
    // clears the label without writing to the old model.
    Vanish();
    Cell_ = std::move(cell);
    IsDuplicate_ = false;
    GroupParent_ = Utilities::FindParentWithName(Object(), "Group_");
    OnClick_ = std::move(onClick);
    State_ = CellState::Unselected;
    if (!startHidden)
        ShowCell(showDelay);

    Engine::SetActive(NoteNumbersContainer_, true);
    // Each note is written back with the value it has, which brings its label and look in line
    // with the new model. Index 0 stands for digit 1.
    for (int index = 0; index < GridSize; ++index)
        SetNote(index, HasNote(index + 1));
}

void BoardCell::OnPointerClick(const PointerEvent&)
{
    // A copy, since the action may replace itself.
    if (const ClickAction action = OnClick_; action && VisibleCell_)
        action(*this);
}

int BoardCell::Value() const
{
    // The model wins; the label counts only while no cell is bound.
    return Cell_ ? Cell_->Value : LabelNumber();
}

int BoardCell::LabelNumber() const
{
    return MainNumber_ ? ParseNumber<int>(MainNumber_->Text()).value_or(0) : 0;
}

bool BoardCell::SharesRow(const BoardCell& other) const
{
    return Cell_ && other.Cell_ && Cell_->Coordinates.y == other.Cell_->Coordinates.y;
}

bool BoardCell::SharesColumn(const BoardCell& other) const
{
    return Cell_ && other.Cell_ && Cell_->Coordinates.x == other.Cell_->Coordinates.x;
}

int BoardCell::ShownNumber() const
{
    return IsShowing() ? LabelNumber() : 0;
}

// Reads the note labels and not the model, so it tells what is on the screen: nothing before the
// cell has appeared or during a pause.
std::vector<int> BoardCell::ShownNotes() const
{
    std::vector<int> notes;
    for (int index = 0; index < std::ssize(NoteNumbers_); ++index) {
        if (IsShowing() && NoteNumbers_[index] && NoteNumbers_[index]->IsRunning())
            notes.push_back(index + 1);
    }
    return notes;
}

// Four cases: 5 as a digit writes 5 and clears the notes; 5 as a note toggles that note and keeps
// the digit; 0 as a digit clears both; 0 as a note clears only the notes.
void BoardCell::Refresh(int value, bool isNote)
{
    if (!Cell_ || BoardRules::IsLocked(*Cell_, Settings()))
        return;
    if (!isNote)
        SetMainNumber(value, true);
    if (isNote && value != 0)
        DisplayNoteNumbers(value, true);
    else
        ClearNotes();
}

// Without `updateCell` only the label changes, which is how a cell can vanish or appear with its
// model untouched. A 0 is written to the label too, so that `LabelNumber` reads 0, but its
// container is hidden.
void BoardCell::SetMainNumber(int number, bool updateCell)
{
    if (!MainNumber_)
        return;
    MainNumber_->SetText(std::to_string(number));
    if (updateCell && Cell_)
        Cell_->SetValue(static_cast<int16_t>(number));
    DisplayMainNumber(number > 0);
}

void BoardCell::DisplayMainNumber(bool visible)
{
    Engine::SetActive(MainNumberContainer_, visible);
}

void BoardCell::DisplayNoteNumbers(int number, bool visible)
{
    // With note 4 set, both `(4, true)` and `(4, false)` clear it; without it, only the first sets
    // it. Anything but a digit is ignored, which keeps the index in range.
    if (IsDigit(number))
        SetNote(number - 1, visible && !HasNote(number));
}

bool BoardCell::HasNote(int number) const
{
    // The digit check must come before the lookup, as 0 would give index -1.
    return Cell_ && IsDigit(number) && Cell_->NoteList[number - 1];
}

void BoardCell::ClearNotes()
{
    if (!Cell_ || Cell_->IsStatic)
        return;
    for (int index = 0; index < GridSize; ++index)
        SetNote(index, false);
}

// Puts a recorded digit and its notes back together. Unlike `Refresh` it does not ask whether the
// cell is locked, and the digit does not clear the notes. Notes beyond the end of a short list are
// cleared.
void BoardCell::ApplyState(const PuzzleCellState& state)
{
    SetMainNumber(state.CellValue, true);
    for (int index = 0; index < GridSize; ++index)
        SetNote(index, index < std::ssize(state.NoteList) && state.NoteList[index] == 1);
}

// The one place where notes are written, so that model and label stay in step. Callers keep
// `index` from 0 to `GridSize - 1`. A cell with fewer labels still records the note.
void BoardCell::SetNote(int index, bool set)
{
    if (!Cell_)
        return;
    Cell_->NoteList[index] = set;
    if (index < std::ssize(NoteNumbers_))
        Engine::SetActive(NoteNumbers_[index], set);
    if (set)
        GetNotesThemeState(BoardState::Note_Normal, index);
}

void BoardCell::ResetState()
{
    Unselect();
    RefreshColors();
}

void BoardCell::TemporaryUnselect()
{
    // `None` means that nothing is saved. Without this check, a second call would save
    // `Unselected` over the real state, and the revert could not bring a selected cell back.
    if (OldState_ != CellState::None)
        return;
    OldState_ = State_;
    ResetState();
}

void BoardCell::RevertTemporaryState()
{
    if (OldState_ == CellState::None)
        return;
    // Emptying `OldState_` lets the next temporary change save again. A state set in the meantime
    // is lost here.
    State_ = std::exchange(OldState_, CellState::None);
    RefreshColors();
}

void BoardCell::RefreshColors(bool forceRefresh)
{
    if (!Cell_ || !(forceRefresh || VisibleCell_))
        return;
    // With no look to give, the cell keeps the one it wears.
    if (const std::optional<BoardState> look = BoardRules::LookOf(*Cell_, State_, IsDuplicate_, Settings()))
        GetThemeState(*look);
}

void BoardCell::RefreshNotesColors(int value)
{
    // With the setting off this is 0, which matches no digit, so every note turns plain.
    const int marked = Settings().TwinsHighlightToggle ? value : 0;
    // `GetNotesThemeState` sets it again if the marked digit is among the notes. `value` is a
    // copy, so `GetThemeState` can pass `MarkedNote_` itself and still have it cleared here.
    MarkedNote_ = 0;
    for (int digit = 1; digit <= GridSize; ++digit) {
        if (HasNote(digit))
            GetNotesThemeState(digit == marked ? BoardState::Note_Highlighted : BoardState::Note_Normal, digit - 1);
    }
}

void BoardCell::GetThemeState(BoardState state)
{
    const std::string& theme = ThemeManager::ThemesData().CurrentTheme;
    // Both must match: after a change of theme the same state has other colours to apply.
    if (Look_ == state && LookTheme_ == theme)
        return;
    Look_ = state;
    for (const auto& element : ThemeElements_)
        Wear(element, theme, state);

    // A theme's pass over the board leaves out whatever has states, so the notes change theme with their cell.
    if (LookTheme_ != theme) {
        LookTheme_ = theme;
        RefreshNotesColors(MarkedNote_);
    }
}

void BoardCell::GetNotesThemeState(BoardState state, int index)
{
    // Keeps `MarkedNote_` true to what is shown. Highlighting index 4 makes it 5; turning index 2
    // plain leaves it, and turning index 4 plain makes it 0. This comes before the range check, so
    // it holds even for a note without a theme element.
    if (state == BoardState::Note_Highlighted)
        MarkedNote_ = index + 1;
    else if (MarkedNote_ == index + 1)
        MarkedNote_ = 0;
    if (index >= 0 && index < std::ssize(NotesThemeElements_))
        Wear(NotesThemeElements_[index], ThemeManager::ThemesData().CurrentTheme, state);
}

} // namespace Brevanto::Sudoku
