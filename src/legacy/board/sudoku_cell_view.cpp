/*
 * Shows one cell of the board and writes edits back to the SudokuCell behind it. Initialize must
 * come first: it binds that cell by pointer, so the cell has to outlive its use here. Edits change
 * the cell and then its labels, where either the digit or the notes are visible. Colours are
 * worked out separately by RefreshColors from the selection state, the duplicate flag, the
 * settings and the theme.
 */
#include "legacy/board/sudoku_cell_view.h"

#include "engine/motion/tweens.h"
#include "engine/scene/scene_object.h"
#include "model/settings/settings_v1.h"

namespace Brevanto::Sudoku::Legacy {

REGISTER_COMPONENT(SudokuCellView);

namespace {

constexpr float FlashSeconds = 0.35f;
constexpr float FlashReturnSeconds = 0.2f;

std::string DigitText(int value)
{
    return value > 0 ? std::to_string(value) : std::string();
}

} // namespace

void SudokuCellView::Describe(Fields& fields)
{
    fields("_MainValue", MainValue_)("_NoteList", NoteList_)("_NoteRoot", NoteRoot_)("_BackImage", BackImage_);
    // The note code uses the indices 0 to 8 on this list without checking its size.
    if (NoteList_.size() != GridSize)
        fields.Fail("_NoteList must hold nine labels");
}

void SudokuCellView::Initialize(SudokuCell& cell, ClickCallback onClick)
{
    Cell_ = &cell;
    IsDuplicate_ = false;
    State_ = CellState::Unselected;
    OnClick_ = std::move(onClick);
    if (!cell.IsStatic) {
        for (const Ref<Label>& note : NoteList_)
            note->SetColor(SudokuTheme::SelectedTheme().CellNoteTextColor);
    }
    RefreshNotes();
    SetTemp(cell.Value);
}

void SudokuCellView::Refresh(int value, bool isNote)
{
    if (!Cell_ || Cell_->IsStatic)
        return;
    // A note empties the cell's digit, since the two are not shown together.
    Cell_->Value = static_cast<int16_t>(isNote ? 0 : value);
    SetTemp(Cell_->Value);
    // Refresh(5, true) flips note 5 at index 4, while Refresh(5, false) stores the digit and wipes
    // the notes. A note value of 0 also wipes them.
    if (isNote && value > 0)
        InvertNote(value - 1);
    else
        ClearNotes();
}

void SudokuCellView::Reset()
{
    if (!Cell_)
        return;
    IsDuplicate_ = false;
    Cell_->SetValue(0);
    SetTemp(Cell_->Value);
    ClearNotes();
    RefreshColors();
}

void SudokuCellView::ApplyState(const PuzzleCellState& state)
{
    // Puts back the digit and the notes from the same saved state. Colours are left to the caller.
    Cell_->SetValue(state.CellValue);
    SetNotes(state.NoteList);
    SetTemp(Cell_->Value);
}

void SudokuCellView::ClearNotes()
{
    if (!Cell_->IsStatic)
        SetNotes({});
}

void SudokuCellView::OverrideNotes(std::span<const uint8_t> nList)
{
    // A list of any other length is ignored as a whole, before anything on screen changes.
    if (nList.size() != GridSize)
        return;
    ShowNote(true);
    SetNotes(nList);
}

void SudokuCellView::InvertNote(int index)
{
    if (index >= 0 && index < GridSize)
        SetNote(index, !Cell_->NoteList[index]);
}

// The index is not checked here; callers keep it within 0 to 8.
void SudokuCellView::SetNote(int index, bool isSet)
{
    Cell_->NoteList[index] = isSet;
    NoteList_[index]->SetText(DigitText(isSet ? index + 1 : 0));
}

void SudokuCellView::SetNotes(std::span<const uint8_t> marks)
{
    // Missing entries count as unset, so an empty list clears all nine notes. Only a byte of
    // exactly 1 sets one.
    for (int index = 0; index < GridSize; ++index)
        SetNote(index, index < std::ssize(marks) && marks[index] == 1);
}

void SudokuCellView::RefreshNotes()
{
    if (!Cell_->IsStatic)
        SetNotes(Cell_->NoteBytes());
}

void SudokuCellView::ShowNote(bool show)
{
    MainValue_->Object().SetActive(!show);
    NoteRoot_->SetActive(show);
}

void SudokuCellView::SetTemp(int value)
{
    MainValue_->SetText(DigitText(value));
    // Zero brings up the notes. A negative value shows the digit label instead, with no text in
    // it.
    ShowNote(value == 0);
}

void SudokuCellView::ToggleSolution(bool showSolution)
{
    if (!Cell_->IsStatic)
        SetTemp(showSolution ? Cell_->Solution : 0);
}

CellState SudokuCellView::ShownState() const
{
    // The real state is kept while its setting is off, so switching the setting on needs no new
    // selection.
    const bool switchedOff = (State_ == CellState::Active && !SettingsV1::HighlightAreas()) ||
                             (State_ == CellState::Highlighted && !SettingsV1::HighlightIdentical());
    return switchedOff ? CellState::Unselected : State_;
}

void SudokuCellView::RefreshColors()
{
    const SudokuTheme& theme = SudokuTheme::SelectedTheme();
    const bool isDuplicate = IsDuplicate_ && SettingsV1::HighlightDuplicates();
    // A duplicate is shown as such even if it is also wrong, so the mistake colour applies only
    // without one.
    const bool isMistake = !isDuplicate && SettingsV1::MistakeAutoCheck() && !Cell_->IsCorrect();
    const SudokuTheme::CellColors& colors = theme.Cell(Cell_->IsStatic, isDuplicate, ShownState());
    MainValue_->SetColor(isMistake ? theme.UserMistakeCellTextColor : colors.Text);
    BackImage_->SetColor(colors.Background);
}

void SudokuCellView::RefreshNotesColors(int highLightValue)
{
    if (!SettingsV1::HighlightIdentical())
        return;
    const SudokuTheme& theme = SudokuTheme::SelectedTheme();
    for (int index = 0; index < GridSize; ++index) {
        // Unset notes have no text, so their colour does not matter.
        if (Cell_->NoteList[index]) {
            NoteList_[index]->SetColor(index + 1 == highLightValue ? theme.UserNoteHighlightedCellTextColor
                                                                   : theme.CellNoteTextColor);
        }
    }
}

Tween SudokuCellView::GetAnimation()
{
    // The present colour is captured before the flash starts, so the second tween can return to
    // it. The callback holds its own copies and does not use the view.
    return TweenColor(*BackImage_, SudokuTheme::SelectedTheme().CellAnimationColor, FlashSeconds)
        .OnComplete(
            [back = BackImage_, color = BackImage_->GetColor()] { TweenColor(*back, color, FlashReturnSeconds); });
}

void SudokuCellView::OnPointerClick(const PointerEvent&)
{
    if (OnClick_)
        OnClick_(*this);
}

} // namespace Brevanto::Sudoku::Legacy
