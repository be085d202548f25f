// A stack whose entries can be read in order.

#pragma once

#include <deque>
#include <optional>
#include <utility>

namespace Brevanto::Sudoku {

template <typename T>
struct MyStack {
    std::deque<T> StackList; ///< Oldest first.

    int Count() const { return static_cast<int>(StackList.size()); }
    void Clear() { StackList.clear(); }

    /// The reference is good until that entry leaves the stack.
    T& Push(T value) { return StackList.emplace_back(std::move(value)); }

    std::optional<T> Pop()
    {
        if (StackList.empty())
            return std::nullopt;
        T top = std::move(StackList.back());
        StackList.pop_back();
        return top;
    }
};

} // namespace Brevanto::Sudoku
