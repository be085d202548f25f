// The parameters that a screen is pushed with.

#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Brevanto::Sudoku::UI {

/// A value is read as the very type that it was added as, except that every text is a `std::string` and that an
/// enumeration and its 32-bit number stand for each other. An empty bag stands for none.
class ScreenData {
public:
    /// Throws for a key that is already there.
    template <typename T>
    ScreenData& Add(std::string_view key, T value)
    {
        if constexpr (IsNumber<T>)
            return AddEntry(key, {value, static_cast<int32_t>(value)});
        else if constexpr (std::convertible_to<T, std::string_view> && !std::is_null_pointer_v<T>)
            return AddEntry(key, {std::string(value), std::nullopt});
        else
            return AddEntry(key, {std::move(value), std::nullopt});
    }

    bool IsEmpty() const { return Entries_.empty(); }
    bool HasKey(std::string_view key) const { return Entries_.contains(key); }

    /// Throws for a missing key.
    const std::any& Get(std::string_view key) const { return EntryAt(key).Value; }

    /// Throws for a missing key and for a value of another type. A stored `nullptr` reads as any empty pointer.
    template <typename T>
    T Get(std::string_view key) const
    {
        const Entry& entry = EntryAt(key);
        if (const T* value = std::any_cast<T>(&entry.Value))
            return *value;
        if constexpr (IsNumber<T>) {
            if (entry.Number)
                return static_cast<T>(*entry.Number);
        } else if constexpr (std::convertible_to<std::nullptr_t, T>) {
            if (entry.Value.type() == typeid(nullptr))
                return T{};
        }
        FailCast(key, typeid(T));
    }

    /// Null for a missing key.
    const std::any* TryGet(std::string_view key) const { return HasKey(key) ? &Get(key) : nullptr; }

    /// None for a missing key; a value of another type throws.
    template <typename T>
    std::optional<T> TryGet(std::string_view key) const
    {
        return HasKey(key) ? std::optional<T>(Get<T>(key)) : std::nullopt;
    }

private:
    template <typename T>
    static constexpr bool IsNumber = std::same_as<T, int32_t> || (std::is_enum_v<T> && sizeof(T) == sizeof(int32_t));

    struct Entry {
        std::any Value;
        std::optional<int32_t> Number;
    };

    ScreenData& AddEntry(std::string_view key, Entry entry);
    const Entry& EntryAt(std::string_view key) const;
    [[noreturn]] static void FailCast(std::string_view key, const std::type_info& type);

    std::map<std::string, Entry, std::less<>> Entries_;
};

} // namespace Brevanto::Sudoku::UI
