// The saved choice of theme.

#pragma once

#include "foundation/essentials/persistent_data_helper.h"

#include <string>
#include <string_view>

namespace Brevanto::Sudoku {

struct ThemesData : Quorrel::Essentials::PersistentDataHelper<ThemesData> {
    static constexpr std::string_view FileName = "themes_data";

    /// A theme's id. One that matches no theme is kept, and then no theme is current.
    std::string CurrentTheme;

    void Describe(Fields& fields) { fields("_CurrentTheme", CurrentTheme); }
};

} // namespace Brevanto::Sudoku
