// Enumeration members by name, for content files and telemetry.

#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline namespace Engine {

class EnumTable {
public:
    struct Member {
        std::string_view Name;
        int64_t Value;
    };

    /// `names` is the comma-separated list of the members, with static storage.
    template <typename Enum>
    EnumTable(std::string_view names, std::initializer_list<Enum> values)
    {
        for (const Enum value : values)
            Members_.push_back({TakeName(names), static_cast<int64_t>(value)});
    }

    const std::vector<Member>& Members() const { return Members_; }

    /// The member's name, or the number in decimal when no member has that value.
    std::string NameOf(int64_t value) const;
    std::optional<int64_t> ValueOf(std::string_view name) const;

private:
    static std::string_view TakeName(std::string_view& names);

    std::vector<Member> Members_;
};

template <typename Enum>
concept NamedEnum = requires(Enum value)
{
    EnumTableOf(value);
};

template <NamedEnum Enum>
std::string NameOf(Enum value)
{
    return EnumTableOf(value).NameOf(static_cast<int64_t>(value));
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name)
{
    const auto value = EnumTableOf(Enum{}).ValueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

/// Every member, in the order listed.
template <NamedEnum Enum>
std::vector<Enum> EnumValues()
{
    std::vector<Enum> values;
    for (const EnumTable::Member& member : EnumTableOf(Enum{}).Members())
        values.push_back(static_cast<Enum>(member.Value));
    return values;
}

} // namespace Engine

/// Gives an enumeration its names. Goes in the enumeration's namespace: `NAME_ENUM(Axis, Horizontal, Vertical)`.
#define NAME_ENUM(Enum, ...)                                                                                           \
    inline const ::Engine::EnumTable& EnumTableOf(Enum)                                                                \
    {                                                                                                                  \
        using enum Enum;                                                                                               \
        static const ::Engine::EnumTable table(#__VA_ARGS__, {__VA_ARGS__});                                           \
        return table;                                                                                                  \
    }
