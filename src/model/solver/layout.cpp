/*
 * Works out the cells of each column, row and box of a board, then derives each cell's peers from
 * these units. The units must be complete before the peers are gathered.
 */
#include "model/solver/layout.h"

#include <algorithm>
#include <stdexcept>

namespace SudokuGenerator {

Layout::Layout(int orderX, int orderY, int size) : OrderX_(orderX), OrderY_(orderY)
{
    if (orderX < 1 || orderY < 1 || size != orderX * orderY || size > LargestSize)
        throw std::invalid_argument("a box must hold each digit once, and there can be at most 15 digits");

    const int boxesAcross = size / orderX;
    for (int i = 0; i < size; ++i) {
        Cells column, row, box;
        for (int k = 0; k < size; ++k) {
            column.push_back(GetIndex(i, k, size));
            row.push_back(GetIndex(k, i, size));
            // With boxes 3 wide and 2 high, box 3 starts at column 3, row 2, and its k = 4 is (4,
            // 3), index 22.
            box.push_back(GetIndex(i % boxesAcross * orderX + k % orderX, i / boxesAcross * orderY + k / orderX, size));
        }
        Units_.insert(Units_.end(), {column, row, box});
    }

    Peers_.resize(size * size);
    for (const Cells& unit : Units_) {
        for (const uint8_t cell : unit) {
            Cells& peers = Peers_[cell];
            for (const uint8_t other : unit) {
                // Cells that share both a box and a line meet twice, but are listed once.
                if (other != cell && std::ranges::find(peers, other) == peers.end())
                    peers.push_back(other);
            }
        }
    }
}

} // namespace SudokuGenerator
