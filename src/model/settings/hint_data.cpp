/*
 * Spends and adds hints with arithmetic that cannot overflow, saving after each change.
 */
#include "model/settings/hint_data.h"

#include "model/saturating.h"

namespace Brevanto::Sudoku {

void HintData::UseHint()
{
    // Raising the balance to 1 first makes 0 stay 0 and a negative balance become 0, while 5
    // becomes 4.
    GlobalHints = std::max(GlobalHints, 1) - 1;
    Save(false);
}

void HintData::AddHints(int32_t numHints)
{
    GlobalHints = SaturatingAdd(GlobalHints, numHints);
    Save(false);
}

} // namespace Brevanto::Sudoku
