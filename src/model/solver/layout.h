// Which cells of a flat grid belong together, and sets of digits as bits.

#pragma once

#include <cstdint>
#include <vector>

namespace SudokuGenerator {

/// Bit v - 1 stands for digit v.
using DigitSet = uint16_t;

constexpr DigitSet Singleton(int digit)
{
    return static_cast<DigitSet>(1u << (digit - 1));
}

constexpr DigitSet AllValues(int size)
{
    return static_cast<DigitSet>((1u << size) - 1);
}

constexpr int CountBits(DigitSet set)
{
    // By hand, because without an instruction for it `std::popcount` is a library call.
    unsigned sum = set - ((set >> 1) & 0x5555u);
    sum = (sum & 0x3333u) + ((sum >> 2) & 0x3333u);
    sum = (sum + (sum >> 4)) & 0x0f0fu;
    return static_cast<int>((sum + (sum >> 8)) & 0x1fu);
}

constexpr int GetIndex(int x, int y, int size)
{
    return x + y * size;
}

class Layout {
public:
    /// A cell's index fits a byte.
    static constexpr int LargestSize = 15;
    using Cells = std::vector<uint8_t>;

    /// Throws `std::invalid_argument` unless boxes of `orderX` by `orderY` hold `size` cells.
    Layout(int orderX, int orderY, int size);

    int OrderX() const { return OrderX_; }
    int OrderY() const { return OrderY_; }
    int Size() const { return OrderX_ * OrderY_; }
    int NumElements() const { return static_cast<int>(Peers_.size()); }

    /// Column 0, row 0, box 0, column 1 and so on, each with its cells in ascending order.
    const std::vector<Cells>& Units() const { return Units_; }
    const Cells& Column(int x) const { return Units_[3 * x]; }
    const Cells& Row(int y) const { return Units_[3 * y + 1]; }
    const Cells& Box(int index) const { return Units_[3 * index + 2]; }

    /// The other cells of a cell's column, row and box.
    const Cells& Peers(int cell) const { return Peers_[cell]; }

private:
    int OrderX_;
    int OrderY_;
    std::vector<Cells> Units_;
    std::vector<Cells> Peers_;
};

} // namespace SudokuGenerator
