/*
 * Writes a command's label in the current language and switches between its two looks, which a
 * hint count also sets.
 */
#include "screens/widgets/command_button.h"

#include "foundation/localization/localized_text.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(CommandButton);

void CommandButton::Describe(Fields& fields)
{
    UIButton::Describe(fields);
    fields("CommandType", CommandType)("LabelText", LabelText);
    fields("LabelOn", LabelOn)("LabelOff", LabelOff)("HintCount", HintCount);
}

void CommandButton::Initialize(LocalizationKeyEnum key)
{
    LabelKey_ = key;
    OnLanguageChanged();
}

void CommandButton::OnLanguageChanged()
{
    // Without a key the label keeps its text.
    if (LabelKey_ != LocalizationKeyEnum::None)
        SetLocalizedText(LabelText, LabelKey_, FontKeyEnum::HEAVY);
}

void CommandButton::SetLabel(bool on)
{
    SetActive(LabelOn, on);
    SetActive(LabelOff, !on);
}

void CommandButton::SetHintCount(int count)
{
    SetLocalizedTextLiteral(HintCount, std::to_string(count), FontKeyEnum::ROBOTO_BOLD);
    // A count of 3 shows LabelOn, and 0 shows LabelOff.
    SetLabel(count > 0);
}

} // namespace Brevanto::Sudoku::UI
