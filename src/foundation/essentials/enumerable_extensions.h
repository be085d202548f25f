// Helpers for any sequence. The lazy ones refer to a sequence that has a name, and take over a temporary one.

#pragma once

#include <algorithm>
#include <concepts>
#include <iterator>
#include <memory>
#include <ranges>
#include <set>
#include <type_traits>
#include <vector>

namespace Quorrel::Essentials::IEnumerableExtensions {

template <typename Range>
using Element = std::ranges::range_value_t<Range>;

/// Unlike the standard filter view, it starts every pass afresh and tests each element once in a pass.
template <std::ranges::view View, typename Predicate>
class Filtered {
public:
    struct Iterator {
        using value_type = Element<View>;
        using difference_type = std::ptrdiff_t;

        decltype(auto) operator*() const { return *Position; }
        bool operator==(std::default_sentinel_t) const { return Position == Owner->Source_.end(); }
        void operator++(int) { ++*this; }

        Iterator& operator++() { return *this = Owner->NextMatch(std::ranges::next(Position)); }

        Filtered* Owner = nullptr;
        std::ranges::iterator_t<View> Position;
    };

    Filtered(View source, Predicate keep)
        : Source_(std::move(source)), Keep_(std::make_shared<Predicate>(std::move(keep)))
    {
    }

    Iterator begin() { return NextMatch(Source_.begin()); }
    std::default_sentinel_t end() { return {}; }

private:
    Iterator NextMatch(std::ranges::iterator_t<View> from)
    {
        return {this, std::ranges::find_if(from, Source_.end(), std::ref(*Keep_))};
    }

    View Source_;
    /// Behind a pointer because a range must be assignable, and a lambda is not.
    std::shared_ptr<Predicate> Keep_;
};

/// A default element when none matches.
template <typename Range, std::predicate<const Element<Range>&> Predicate>
Element<Range> Find(Range&& list, Predicate predicate)
{
    const auto found = std::ranges::find_if(list, predicate);
    return found == std::ranges::end(list) ? Element<Range>{} : *found;
}

template <typename Range>
Element<Range> Find(Range&& list, const Element<Range>& toFind)
{
    return Find(list, [&](const Element<Range>& element) { return element == toFind; });
}

bool Any(auto&& list, auto predicate)
{
    return std::ranges::any_of(list, predicate);
}

bool All(auto&& list, auto predicate)
{
    return std::ranges::all_of(list, predicate);
}

bool None(auto&& list, auto predicate)
{
    return std::ranges::none_of(list, predicate);
}

template <typename Range>
auto Filter(Range&& list, auto predicate)
{
    return Filtered(std::views::all(std::forward<Range>(list)), std::move(predicate));
}

template <typename Range>
auto Map(Range&& source, auto map)
{
    return std::views::transform(std::forward<Range>(source), std::move(map));
}

/// The keys that were seen belong to the result, so a second pass yields only what is new since the first.
template <typename Range>
auto DistinctBy(Range&& source, auto keySelector)
{
    using Key = std::decay_t<std::invoke_result_t<decltype(keySelector), const Element<Range>&>>;
    return Filter(std::forward<Range>(source), [keySelector, seen = std::set<Key>()](const auto& element) mutable {
        return seen.insert(keySelector(element)).second;
    });
}

template <typename Range>
std::vector<Element<Range>> ToArray(Range&& enumerable)
{
    std::vector<Element<Range>> elements;
    std::ranges::copy(enumerable, std::back_inserter(elements));
    return elements;
}

auto MapFilter(auto&& source, auto predicate, auto map)
{
    return ToArray(Map(Filter(source, std::move(predicate)), std::move(map)));
}

auto WithoutNull(auto&& array)
{
    return ToArray(Filter(array, [](const auto& element) { return static_cast<bool>(element); }));
}

/// `accumulator` takes the element first, then the value so far.
template <typename R>
R Reduce(auto&& list, auto accumulator, R initialValue)
{
    for (auto&& element : list)
        initialValue = accumulator(element, std::move(initialValue));
    return initialValue;
}

/// `action` takes the element, and its position too if it wants that.
void ForEach(auto&& list, auto action)
{
    [[maybe_unused]] int position = 0;
    for (auto&& element : list) {
        if constexpr (std::invocable<decltype(action), decltype(element), int>)
            action(element, position++);
        else
            action(element);
    }
}

} // namespace Quorrel::Essentials::IEnumerableExtensions
