// Knuth's subtractive generator. Its exact sequence decides each day's puzzle for every player: it must never change.

#pragma once

#include <array>
#include <cstdint>

namespace Brevanto::Sudoku {

class SeededRandom {
public:
    explicit SeededRandom(int32_t seed);

    /// From 0 to 2147483646.
    int32_t Next();
    /// From 0 up to but not including 1.
    double Sample();

    /// Neither includes `maxValue`. They throw `std::invalid_argument` when it lies below the least value.
    int32_t Next(int32_t maxValue) { return Next(0, maxValue); }
    int32_t Next(int32_t minValue, int32_t maxValue);

private:
    std::array<int32_t, 56> Table_{}; ///< Entry 0 takes no part.
    int Next_ = 0;
    int Lagged_ = 21;
};

} // namespace Brevanto::Sudoku
