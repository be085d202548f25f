// The board as it is drawn.

#include "app/driver/look.h"

namespace Brevanto::Sudoku::Driver {

Json LookAtBoard()
{
    return {};
}

} // namespace Brevanto::Sudoku::Driver
