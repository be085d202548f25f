// The hint balance, saved at every change.

#pragma once

#include "foundation/essentials/persistent_data_helper.h"

namespace Brevanto::Sudoku {

struct HintData : Quorrel::Essentials::PersistentDataHelper<HintData> {
    static constexpr const char* FileName = "hint_data";

    int32_t GlobalHints = 0;

    /// A new record already has its starting value.
    void Initialize() {}

    /// Never goes below 0.
    void UseHint();
    /// Stops at the ends of the balance's range.
    void AddHints(int32_t numHints);

    void Describe(Fields& fields) { fields("_GlobalHints", GlobalHints); }
};

} // namespace Brevanto::Sudoku
