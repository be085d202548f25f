// The font numbers of the older interface.

#pragma once

namespace Brevanto::Sudoku::Legacy {

struct Constants {
    static constexpr int DEFAULT_FONT = 0;
    static constexpr int THIN_FONT = 1;
};

} // namespace Brevanto::Sudoku::Legacy
