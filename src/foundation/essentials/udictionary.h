// A dictionary that can be stored, as the two parallel lists "keys" and "values".

#pragma once

#include "engine/data/fields.h"
#include "engine/data/strings.h"

#include <fmt/format.h>

#include <initializer_list>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Quorrel::Essentials {

/// Enumerates in the order of insertion. A reference to a value stays good until its key is removed.
template <typename TKey, typename TValue>
class UDictionary {
public:
    using value_type = std::pair<const TKey, TValue>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    UDictionary() = default;
    UDictionary(std::initializer_list<value_type> entries) { AddAll(entries); }
    UDictionary(const UDictionary& other) : Keys_(other.Keys_), Values_(other.Values_) { AddAll(other); }
    UDictionary(UDictionary&&) noexcept = default;
    UDictionary& operator=(const UDictionary& other) { return *this = UDictionary(other); }
    UDictionary& operator=(UDictionary&&) noexcept = default;

    iterator begin() { return Entries_.begin(); }
    iterator end() { return Entries_.end(); }
    const_iterator begin() const { return Entries_.begin(); }
    const_iterator end() const { return Entries_.end(); }

    int Count() const { return static_cast<int>(Entries_.size()); }
    bool ContainsKey(const TKey& key) const { return Index_.contains(key); }

    /// Null when the key is absent.
    TValue* Find(const TKey& key) { return Lookup(key); }
    const TValue* Find(const TKey& key) const { return Lookup(key); }

    /// Throws `std::out_of_range` when the key is absent.
    TValue& At(const TKey& key) { return Index_.at(key)->second; }
    const TValue& At(const TKey& key) const { return Index_.at(key)->second; }

    /// Adds a default value when the key is absent.
    TValue& operator[](const TKey& key) { return ContainsKey(key) ? At(key) : Add(key, TValue{}); }

    /// Throws `std::invalid_argument` when the key is present.
    TValue& Add(const TKey& key, TValue value)
    {
        // One search of the index, since a large dictionary is filled when a bank loads.
        const auto [indexed, added] = Index_.try_emplace(key);
        if (!added)
            throw std::invalid_argument("An item with the same key has already been added.");
        try {
            indexed->second = Entries_.emplace(Entries_.end(), key, std::move(value));
        } catch (...) {
            Index_.erase(indexed);
            throw;
        }
        return indexed->second->second;
    }

    bool Remove(const TKey& key)
    {
        const auto indexed = Index_.extract(key);
        if (indexed)
            Entries_.erase(indexed.mapped());
        return !indexed.empty();
    }

    void Clear()
    {
        Index_.clear();
        Entries_.clear();
    }

    /// The stored lists, as they were last written or read. To see the present entries, iterate.
    const std::vector<TKey>& Keys() const { return Keys_; }
    const std::vector<TValue>& Values() const { return Values_; }

    /// Appends to the stored lists only: the pair becomes an entry at the next `AfterRead`.
    void Add(const value_type& pair)
    {
        Keys_.push_back(pair.first);
        Values_.push_back(pair.second);
    }

    /// In content it is written as a map, whose names are the keys.
    void Describe(Fields& fields)
    {
        if (!fields.IsAuthored()) {
            fields("keys", Keys_)("values", Values_);
            return;
        }
        for (const std::string& name : fields.StoredNames()) {
            const std::optional<TKey> key = ParseKey(name);
            if (!key)
                fields.Fail("unknown key \"" + name + "\"");
            fields(name, (*this)[*key]);
        }
        BeforeWrite();
    }

    void BeforeWrite()
    {
        Keys_.clear();
        Values_.clear();
        for (const value_type& entry : Entries_)
            Add(entry);
    }

    void AfterRead()
    {
        Clear();
        if (Keys_.size() != Values_.size()) {
            throw RecordError(fmt::format("there are {} keys and {} values after deserialization. Make sure that both "
                                          "key and value types are serializable.",
                                          Keys_.size(), Values_.size()));
        }
        for (size_t index = 0; index < Keys_.size(); ++index)
            Add(Keys_[index], Values_[index]);
    }

private:
    static std::optional<TKey> ParseKey(const std::string& name)
    {
        if constexpr (NamedEnum<TKey>) {
            return ParseEnum<TKey>(name);
        } else if constexpr (std::is_enum_v<TKey> || std::integral<TKey>) {
            const std::optional<int> number = ParseNumber<int>(name);
            return number ? std::optional(static_cast<TKey>(*number)) : std::nullopt;
        } else {
            return name;
        }
    }

    TValue* Lookup(const TKey& key) const
    {
        const auto found = Index_.find(key);
        return found == Index_.end() ? nullptr : &found->second->second;
    }

    void AddAll(const auto& entries)
    {
        for (const auto& [key, value] : entries)
            Add(key, value);
    }

    std::list<value_type> Entries_;
    std::map<TKey, iterator> Index_;
    std::vector<TKey> Keys_;
    std::vector<TValue> Values_;
};

} // namespace Quorrel::Essentials
