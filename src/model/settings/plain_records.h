// Two general-purpose records that the saved records may hold.

#pragma once

#include "engine/data/ticks.h"

#include <any>

namespace Brevanto::Sudoku {

/// The moment from which something is available.
class TimeBasedVariable {
public:
    void SaveAvailableTime(Ticks time) { AvailableIn_ = time; }
    Ticks GetAvailableTime() const { return AvailableIn_; }

    void Describe(Fields& fields) { fields("_AvailableIn", AvailableIn_); }

private:
    Ticks AvailableIn_;
};

struct DictionaryElement {
    int32_t key = 0;
    std::any value; ///< A value of no fixed type has no stored form.

    void Describe(Fields& fields) { fields("key", key); }
};

} // namespace Brevanto::Sudoku
