// A history of fixed length that can be walked back and forth.

#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

namespace Brevanto::Sudoku {

template <typename T>
class CircularQueue {
public:
    explicit CircularQueue(int size) : Size_(size)
    {
        if (size < 1)
            throw std::invalid_argument("a circular queue needs room for one element");
        List_.resize(size);
    }

    void Add(T element)
    {
        const int index = CurrentIndex_ + 1;
        if (MostOldestIndex_ > 0 || index == Size_)
            MostOldestIndex_ = (MostOldestIndex_ + 1) % Size_;
        MostRecentIndex_ = CurrentIndex_ = index % Size_;
        List_[CurrentIndex_] = std::move(element);
    }

    void Clear() { MostRecentIndex_ = CurrentIndex_ = -1; }

    /// Throws `std::out_of_range` when nothing was added.
    const T& Current() const { return List_.at(CurrentIndex_); }

    bool CanUndo() const { return CurrentIndex_ != MostOldestIndex_ && Previous() != MostRecentIndex_; }
    bool CanRedo() const { return CurrentIndex_ != MostRecentIndex_; }
    void Undo() { CurrentIndex_ = Previous(); }

    void Redo()
    {
        if (CanRedo())
            CurrentIndex_ = (CurrentIndex_ + 1) % Size_;
    }

private:
    /// An empty queue has nowhere to step back to.
    int Previous() const { return CurrentIndex_ < 0 ? CurrentIndex_ : (CurrentIndex_ + Size_ - 1) % Size_; }

    std::vector<T> List_;
    int Size_;
    int CurrentIndex_ = -1;
    int MostRecentIndex_ = -1;
    int MostOldestIndex_ = 0;
};

} // namespace Brevanto::Sudoku
