// A first-in first-out queue in which each key occurs once.

#pragma once

#include "foundation/essentials/udictionary.h"

#include <utility>

namespace Quorrel::Essentials {

/// An absent key, and an empty queue, answer a default `T`.
template <typename K, typename T>
class UQueue {
public:
    int Count() const { return Queue_.Count(); }
    bool Contains(const K& key) const { return Queue_.ContainsKey(key); }
    T operator[](const K& key) const { return Contains(key) ? Queue_.At(key) : T{}; }

    /// A key that is present gets the new item, and keeps its place only when `replace` is true.
    void Enqueue(K key, T item, bool replace)
    {
        if (!replace)
            Remove(key);
        Queue_[key] = std::move(item);
    }

    T Dequeue()
    {
        if (Count() == 0)
            return T{};
        auto [key, item] = std::move(*Queue_.begin());
        Remove(key);
        return std::move(item);
    }

    void Remove(const K& key) { Queue_.Remove(key); }

private:
    UDictionary<K, T> Queue_;
};

} // namespace Quorrel::Essentials
