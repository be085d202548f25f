#include "screens/daily/date_texts.h"

#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localized_text.h"
#include "game/store/sudoku_store.h"
#include "theming/theme_manager.h"

namespace Brevanto::Sudoku::UI {

std::string MonthName(Ticks date)
{
    return LocalizationManager::Instance()->GetTextValue(SudokuStore::GetMonthKey(date.Month()));
}

void SetPlayDate(const Ref<Label>& label, Ticks date)
{
    const std::string color = ThemeManager::Instance().GetColorCode(Themes::ThemeColoursEnum::Month_Color);
    SetLocalizedTextLiteral(label, "{0} <color={1}>{2}</color> {3}", FontKeyEnum::ROBOTO_BOLD,
                            {.ToUpper = true, .Args = {date.Day(), color, MonthName(date), date.Year()}});
}

} // namespace Brevanto::Sudoku::UI
