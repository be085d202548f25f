/*
 * Registers a marker component that has no behaviour of its own.
 */
#include "screens/widgets/toast_spot.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(ToastSpot);

} // namespace Brevanto::Sudoku::UI
