// An array list that keeps its storage: it grows from 64 by doubling and never shrinks.

#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Quorrel::Essentials {

/// Taking from an empty list answers a default `T`.
template <typename T>
class SmallList {
public:
    int Count() const { return Count_; }
    int Capacity() const { return static_cast<int>(Data_.size()); }

    /// Checked against the capacity, not the count.
    T& operator[](int index) { return Data_.at(index); }
    const T& operator[](int index) const { return Data_.at(index); }

    T First() const { return Count_ > 0 ? Data_.front() : T{}; }
    T Last() const { return Count_ > 0 ? Data_[Count_ - 1] : T{}; }
    bool Contains(const T& item) const { return IndexOf(item) < Count_; }

    void Add(T item) { Insert(std::move(item), Count_); }
    void AddStart(T item) { Insert(std::move(item), 0); }

    void Insert(T item, int index)
    {
        CheckIndex(index, Count_ + 1);
        if (Count_ == Capacity())
            Data_.resize(std::max(MinimumCapacity, 2 * Capacity()));
        std::move_backward(Data_.begin() + index, Data_.begin() + Count_, Data_.begin() + Count_ + 1);
        Data_[index] = std::move(item);
        ++Count_;
    }

    T RemoveAt(int index)
    {
        if (Count_ == 0)
            return T{};
        CheckIndex(index, Count_);
        std::rotate(Data_.begin() + index, Data_.begin() + index + 1, Data_.begin() + Count_);
        return std::exchange(Data_[--Count_], T{});
    }

    T RemoveStart() { return RemoveAt(0); }
    T RemoveEnd() { return RemoveAt(Count_ - 1); }
    T Remove(const T& item) { return Contains(item) ? RemoveAt(IndexOf(item)) : T{}; }

    /// The elements stay in the array until they are overwritten.
    void Clear() { Count_ = 0; }

private:
    static constexpr int MinimumCapacity = 64;

    static void CheckIndex(int index, int limit)
    {
        if (index < 0 || index >= limit)
            throw std::out_of_range("The index is outside the list");
    }

    int IndexOf(const T& item) const
    {
        return static_cast<int>(std::find(Data_.begin(), Data_.begin() + Count_, item) - Data_.begin());
    }

    std::vector<T> Data_;
    int Count_ = 0;
};

} // namespace Quorrel::Essentials
