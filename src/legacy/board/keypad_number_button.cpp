/*
 * Runs one digit key, telling a short press from a long one. Pressing starts a timer that toggles
 * the board's number lock when it runs out; releasing sooner stops the timer and sends the digit
 * to the board. Apart from that, the key keeps one bit for each box that holds its digit and
 * derives its colours from those bits, the settings and the theme.
 */
#include "legacy/board/keypad_number_button.h"

#include "engine/scene/frame_time.h"
#include "legacy/board/sudoku_puzzle_view.h"
#include "model/settings/settings_v1.h"

namespace Brevanto::Sudoku::Legacy {

REGISTER_COMPONENT(KeypadNumberButton);

void KeypadNumberButton::Describe(Fields& fields)
{
    fields("_PuzzleView", PuzzleView_)("_LockObject", LockObject_)("_MirrorObject", MirrorObject_);
    fields("_LockImage", LockImage_)("_ValueText", ValueText_)("_MirrorValueText", MirrorValueText_);
    fields("_SquaresRoot", SquaresRoot_)("_LockTimeThreshold", LockTimeThreshold_);
}

void KeypadNumberButton::Initialize(int digit)
{
    NumberValue_ = digit;
    FilledBoxes_.reset();
    IsDisabled_ = false;
    DisableLock();
    SetActive(LockObject_, true);
    SetActive(MirrorObject_, false);
    ValueText_->SetText(std::to_string(digit));
    MirrorValueText_->SetText(std::to_string(digit));
    const std::vector<Image*> squares = SquaresRoot_->GetAllInChildren<Image>(Search::All);
    Squares_.assign(squares.begin(), squares.end());
    OnThemeChange();
}

void KeypadNumberButton::SetSquareFilled(bool filled, CellCoordinates coordinates)
{
    const CellCoordinates top = SudokuPuzzle::GetSquareTop(coordinates);
    // Boxes are numbered row by row from the top left. The cell at x 7, y 4 lies in the box with
    // its top at x 6, y 3, which gives bit 3 + 6 / 3 = 5.
    FilledBoxes_.set(top.y + top.x / BoxSize, filled);
    SetDisabled(FilledBoxes_.all());
    PaintSquares();
}

void KeypadNumberButton::SetDisabled(bool isDisabled)
{
    const SudokuTheme& theme = SudokuTheme::SelectedTheme();
    IsDisabled_ = isDisabled;
    // The flag is stored even when the setting hides its effect, so Refresh can apply a changed
    // setting later.
    ValueText_->SetColor(isDisabled && SettingsV1::HideUsedNumbers() ? theme.KeypadDisabledColor
                                                                     : theme.KeypadTextColor);
    MirrorValueText_->SetColor(theme.KeypadTextColor);
}

void KeypadNumberButton::OnThemeChange()
{
    SetDisabled(IsDisabled_);
    LockImage_->SetColor(SudokuTheme::SelectedTheme().KeypadLockColor);
    MirrorObject_->SetColor(SudokuTheme::SelectedTheme().KeypadLockColor);
    PaintSquares();
}

void KeypadNumberButton::Refresh()
{
    SquaresRoot_->SetActive(!SettingsV1::HideMiniGrids());
    SetDisabled(IsDisabled_);
}

void KeypadNumberButton::ResetKeypadButton()
{
    FilledBoxes_.reset();
    // Painted now, since no mark will do it for a digit that the next puzzle does not give.
    SetDisabled(false);
}

void KeypadNumberButton::ResetSquares()
{
    FilledBoxes_.reset();
    PaintSquares();
}

void KeypadNumberButton::PaintSquares()
{
    const SudokuTheme& theme = SudokuTheme::SelectedTheme();
    // The squares come from the scene, so their number need not match the nine bits.
    for (size_t box = 0; box < std::min(Squares_.size(), FilledBoxes_.size()); ++box)
        Squares_[box]->SetColor(FilledBoxes_[box] ? theme.KeypadSquareHighlightedColor
                                                  : theme.KeypadSquareDefaultColor);
}

void KeypadNumberButton::DisableLock()
{
    LockCR_.Kill();
    SetActive(LockImage_, false);
}

void KeypadNumberButton::OnPointerDown(const PointerEvent&)
{
    SetActive(MirrorObject_, true);
    StartPressTime_ = FrameTime::Current().Now;
    // A timer left from an earlier press would otherwise toggle the lock a second time.
    LockCR_.Kill();
    if (SettingsV1::NumberLock())
        LockCR_ = StartRoutine(StartLock());
}

void KeypadNumberButton::OnPointerUp(const PointerEvent&)
{
    SetActive(MirrorObject_, false);
    LockCR_.Kill();
    // By now the long press has done its work through the lock, so the digit must not be entered
    // too. With a threshold of 1, a hold of 1.4 seconds ends here and one of 0.3 goes on. With the
    // setting off, a press of any length enters the digit.
    if (SettingsV1::NumberLock() && FrameTime::Current().Now - StartPressTime_ > LockTimeThreshold_)
        return;
    SetActive(LockImage_, false);
    PuzzleView_->KeypadPress(NumberValue_);
}

Routine KeypadNumberButton::StartLock()
{
    co_await Seconds{LockTimeThreshold_};
    // The answer is true if the digit is now locked and false if this press released it, so the
    // mark follows the board.
    SetActive(LockImage_, PuzzleView_->ToggleLockNumber(NumberValue_));
}

} // namespace Brevanto::Sudoku::Legacy
