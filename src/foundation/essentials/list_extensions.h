// Helpers for lists that are reached by position.

#pragma once

#include "engine/core/random.h"

#include <functional>
#include <utility>

namespace Quorrel::Essentials::ListExtensions {

/// Takes the element, the value so far and the element's position.
template <typename T, typename R>
using ReduceFunction = std::function<R(const T&, R, int)>;

/// Sattolo's algorithm: no element of a list of two or more stays where it was.
template <typename List>
void Shuffle(List& list)
{
    for (int last = static_cast<int>(list.size()) - 1; last > 0; --last)
        std::swap(list[RandomRange(0, last)], list[last]);
}

/// `reduce` is called as a `ReduceFunction` is.
template <typename List, typename Reducer, typename R>
R Reduce(const List& list, Reducer reduce, R initial)
{
    int position = 0;
    for (const auto& element : list)
        initial = reduce(element, std::move(initial), position++);
    return initial;
}

/// Each call of `action` may remove one element at or before its own, remove later ones, and append.
template <typename List, typename Action>
void ForEachRemovalSafe(List& list, Action action)
{
    for (size_t index = 0; index < list.size();) {
        const size_t count = list.size();
        const auto element = list[index];
        action(element);
        const bool movedDown = index < list.size() && list.size() < count && !(list[index] == element);
        if (!movedDown)
            ++index;
    }
}

} // namespace Quorrel::Essentials::ListExtensions
