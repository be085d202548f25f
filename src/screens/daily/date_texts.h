// Dates as the daily challenge's screens write them, in the current language.

#pragma once

#include "engine/data/ticks.h"
#include "engine/render/label.h"

#include <string>

namespace Brevanto::Sudoku::UI {

std::string MonthName(Ticks date);
/// "18 March"
std::string DayAndMonth(Ticks date);
/// "March 2025"
std::string MonthAndYear(Ticks date);

/// "18 MARCH 2025", with the month in the theme's colour for it.
void SetPlayDate(const Ref<Label>& label, Ticks date);

} // namespace Brevanto::Sudoku::UI
