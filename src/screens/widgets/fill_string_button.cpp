/*
 * Holds the count of one digit's cells and draws it as a filled image, as the number still to
 * place, and as a button that stops responding once all nine are there.
 */
#include "screens/widgets/fill_string_button.h"

#include "engine/data/strings.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(FillStringButton);

namespace {

constexpr int CellsOfADigit = 9;

} // namespace

void FillStringButton::Describe(Fields& fields)
{
    UIButton::Describe(fields);
    fields("NumberText", NumberText)("FillContainer", FillContainer)("FillImage", FillImage);
    fields("CountContainer", CountContainer)("CountText", CountText)("Marker", Marker);
}

int FillStringButton::Value() const
{
    return ParseNumber<int>(NumberText->Text()).value_or(0);
}

void FillStringButton::UpdateFillString(int fillAmount, bool fullFill)
{
    // From a count of 4, an amount of 1 makes 5 as a change, but 1 with `fullFill`.
    FillAmount_ = fullFill ? fillAmount : FillAmount_ + fillAmount;
    if (FillImage) {
        FillImage->SetFillAmount(static_cast<float>(FillAmount_) / CellsOfADigit);
        // `Completed()` reads the fill back from the image, so the fill has to be set first.
        Button->SetInteractable(!Completed());
    }
    // With 7 placed it shows "2"; from nine on the text is empty.
    if (CountText)
        CountText->SetText(FillAmount_ < CellsOfADigit ? std::to_string(CellsOfADigit - FillAmount_) : "");
}

void FillStringButton::Reset()
{
    HandleMarker(false);
    FillAmount_ = 0;
    if (FillImage)
        FillImage->SetFillAmount(0);
}

void FillStringButton::OnCreated()
{
    // The key of a hidden keypad is created only when that is first shown, and may have been counting already.
    if (FillAmount_ == 0)
        Reset();
}

} // namespace Brevanto::Sudoku::UI
