/*
 * Builds the shelf of cups from the dates in the store. DailyCupsRenderer finds or creates the row
 * for a date's year and has that row add the month. Maps keyed by year and by month keep a
 * repeated date from adding a second cup, so the record can be read again at any time.
 */
#include "legacy/statistics/cups_shelf.h"

#include "foundation/localization/localized_text.h"
#include "game/store/sudoku_store.h"

namespace Brevanto::Sudoku::Legacy {

REGISTER_COMPONENT(MonthCupRenderer);
REGISTER_COMPONENT(YearCupRenderer);
REGISTER_COMPONENT(DailyCupsRenderer);

void YearCupRenderer::Describe(Fields& fields)
{
    fields("_MonthsRoot", MonthsRoot_)("_YearLabel", YearLabel_)("MonthCupRendererTemplate", MonthCupRendererTemplate_);
}

void YearCupRenderer::Initialize(int year)
{
    SetLocalizedTextLiteral(YearLabel_, std::to_string(year), FontKeyEnum::NORMAL);
    Months_.clear();
}

void YearCupRenderer::AddMonth(int month)
{
    if (!Months_.contains(month))
        Months_[month] = CreateMonthCupRenderer(month);
}

MonthCupRenderer& YearCupRenderer::CreateMonthCupRenderer(int month)
{
    auto& cup = MonthCupRendererTemplate_.Instantiate<MonthCupRenderer>(MonthsRoot_.Get());
    cup.Object().Name += std::to_string(month);
    return cup;
}

void DailyCupsRenderer::Describe(Fields& fields)
{
    fields("_YearCupsRoot", YearCupsRoot_)("_YearCupRendererTemplate", YearCupRendererTemplate_);
    fields("_NoUnlockedCups", NoUnlockedCups_);
}

void DailyCupsRenderer::Initialize()
{
    // Each added cup hides the notice again, so it stays only when the record is empty.
    NoUnlockedCups_->SetActive(YearCups_.empty());
    for (const Ticks cup : SudokuStore::Instance()->DailyPuzzleManager().Cups())
        AddCup(cup);
}

void DailyCupsRenderer::OnNewCupUnlocked(Ticks date)
{
    // The record may already hold the new cup. AddCup below then finds its month present and adds
    // nothing.
    if (YearCups_.empty())
        Initialize();
    AddCup(date);
}

void DailyCupsRenderer::AddCup(Ticks date)
{
    const int year = date.Year();
    if (!YearCups_.contains(year)) {
        YearCups_[year] = CreateYearCupRenderer(year);
        OrderByYear();
    }
    YearCups_[year]->AddMonth(date.Month());
    NoUnlockedCups_->SetActive(false);
}

YearCupRenderer& DailyCupsRenderer::CreateYearCupRenderer(int year)
{
    auto& row = YearCupRendererTemplate_.Instantiate<YearCupRenderer>(YearCupsRoot_.Get());
    row.Initialize(year);
    return row;
}

void DailyCupsRenderer::OrderByYear()
{
    int index = 0;
    // A std::map runs in ascending key order, so rows for 2023 and 2024 get indices 0 and 1,
    // whichever was added first.
    for (const auto& [year, row] : YearCups_)
        row->Object().SetSiblingIndex(index++);
}

} // namespace Brevanto::Sudoku::Legacy
