/*
 * An entry of the list that keeps its language's code, shows the language's name and swaps two
 * objects to mark the selection.
 */
#include "screens/language/language_button.h"

#include "foundation/localization/localized_text.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(LanguageButton);

void LanguageButton::Describe(Fields& fields)
{
    UIButton::Describe(fields);
    fields("Title", Title)("SelectedOn", SelectedOn)("SelectedOff", SelectedOff);
}

void LanguageButton::Initialize(std::string code, std::string_view title)
{
    // The argument is moved from here, so the tests below must read the member.
    Code_ = std::move(code);
    // The fonts of other languages need not have the glyphs of these.
    if (Code_ == "jp" || Code_ == "ja" || Code_ == "ko")
        SetLocalizedTextLiteral(Title, title, FontKeyEnum::SHADOW, Code_);
    else
        SetLocalizedTextLiteral(Title, title, FontKeyEnum::SHADOW);
}

// Sets both marks every time, so the entry's earlier state does not matter.
void LanguageButton::SelectButton(bool visible)
{
    SetActive(SelectedOn, visible);
    SetActive(SelectedOff, !visible);
}

} // namespace Brevanto::Sudoku::UI
