/*
 * Builds dates from the patterns of the current language, which come from an asset. The form is
 * looked up on each call, so after a change of language the caller has to ask for its text again.
 * Texts with a day prefer the form's own month names, while month and year use the localized name.
 */
#include "screens/daily/date_texts.h"

#include "engine/data/strings.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localized_text.h"
#include "game/store/sudoku_store.h"
#include "theming/theme_manager.h"

namespace Brevanto::Sudoku::UI {

namespace {

/// One entry of languages/dates.
struct DateForm {
    // In all three patterns {0} is the day, {1} the month and {2} the year, so an entry may
    // reorder them or leave one out.
    std::string DayMonth = "{0} {1}";
    std::string MonthYear = "{1} {2}";
    std::string Whole = "{0} {1} {2}";
    std::vector<std::string> Months;

    void Describe(Fields& fields)
    {
        fields("DayMonth", DayMonth)("MonthYear", MonthYear)("Whole", Whole)("Months", Months);
    }
};

struct DateForms {
    Quorrel::Essentials::UDictionary<std::string, DateForm> Languages;

    void Describe(Fields& fields) { fields("Languages", Languages); }
};

DateForm CurrentDateForm()
{
    const Asset<DateForms> forms = LoadAsset<DateForms>("languages/dates");
    // The code is lowered before the search, so a key with capitals would not be found. A language
    // with no entry gets the default patterns.
    const DateForm* form = forms->Languages.Find(AsciiLower(LocalizationManager::Instance()->CurrentLanguageCode()));
    return form ? *form : DateForm{};
}

std::string MonthBesideDay(const DateForm& form, Ticks date)
{
    // Months count from 1 and the list from 0: March reads index 2. A list that is too short makes
    // at() throw.
    return form.Months.empty() ? MonthName(date) : form.Months.at(date.Month() - 1);
}

} // namespace

std::string MonthName(Ticks date)
{
    return LocalizationManager::Instance()->GetTextValue(SudokuStore::GetMonthKey(date.Month()));
}

std::string DayAndMonth(Ticks date)
{
    const DateForm form = CurrentDateForm();
    return Format(form.DayMonth, date.Day(), MonthBesideDay(form, date));
}

std::string MonthAndYear(Ticks date)
{
    return Format(CurrentDateForm().MonthYear, date.Day(), MonthName(date), date.Year());
}

void SetPlayDate(const Ref<Label>& label, Ticks date)
{
    const DateForm form = CurrentDateForm();
    const std::string color = ThemeManager::Instance().GetColorCode(Themes::ThemeColoursEnum::Month_Color);
    const std::string month = Format("<color={0}>{1}</color>", color, MonthBesideDay(form, date));
    SetLocalizedTextLiteral(label, Format(form.Whole, date.Day(), month, date.Year()), FontKeyEnum::ROBOTO_BOLD,
                            {.ToUpper = true});
}

} // namespace Brevanto::Sudoku::UI
