// Flags, enumerations and the rule that says when a feature is available.

#pragma once

#include "engine/core/log.h"
#include "engine/data/enum_names.h"
#include "foundation/config/remote_records.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

inline namespace Engine {
class Animator;
}

namespace Brevanto {

struct AvailabilityConditions {
    int32_t session = 0;
    int32_t levels = 0;

    void Describe(Fields& fields) { fields("session", session)("levels", levels); }
};

struct DictionaryElement {
    int32_t key = 0;
    std::any value;
};

namespace Utilities {

constexpr int BoolToInt(bool value)
{
    return value ? 1 : 0;
}

/// True for 1 alone.
constexpr bool IntToBool(int value)
{
    return value == 1;
}

/// Negates the parameter and answers its new value.
bool SwitchBool(Animator& animator, std::string_view parameter);

constexpr bool IsAvailable(const RC_AvailabilityConditions& conditions, int wins, int session)
{
    return wins >= conditions.wins && session >= conditions.session;
}

template <NamedEnum T>
std::vector<T> AscendingEnumValues()
{
    std::vector<T> values = EnumValues<T>();
    std::ranges::sort(values);
    return values;
}

/// For enumerations numbered from 0 without gaps. The first member unless `index` is both a position and a value.
template <NamedEnum T>
T GetEnumValue(int index)
{
    const std::vector<T> values = AscendingEnumValues<T>();
    const bool isPosition = index >= 0 && index < std::ssize(values);
    return isPosition && std::ranges::binary_search(values, static_cast<T>(index)) ? values[index] : values.front();
}

/// Throws `std::invalid_argument` for a name that is no member's.
template <NamedEnum T>
T GetEnumValueByName(std::string_view name)
{
    if (const std::optional<T> member = ParseEnum<T>(name))
        return *member;
    throw std::invalid_argument(ShortTypeName(typeid(T)) + " has no member \"" + std::string(name) + "\"");
}

/// From 0 up to but not including `count`. Throws `std::invalid_argument` when every position is ignored.
int GetRandomIndex(int count, const std::vector<int>& ignored);

template <NamedEnum T>
int GetRandomEnumIndex(const std::vector<int>& ignored = {})
{
    return GetRandomIndex(static_cast<int>(EnumValues<T>().size()), ignored);
}

template <NamedEnum T>
T GetRandomEnumValue(const std::vector<int>& ignored = {})
{
    return AscendingEnumValues<T>()[GetRandomEnumIndex<T>(ignored)];
}

} // namespace Utilities
} // namespace Brevanto
