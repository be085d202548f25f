// Records as compact JSON, and a small tree for JSON whose shape is not known in advance.

#pragma once

#include "engine/data/fields.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

inline namespace Engine {

/// Any JSON value. Members keep their order, and whole numbers their 64 bits.
class Json {
public:
    using List = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(bool value) : Value_(value) {}
    template <std::integral T>
    Json(T value) : Value_(static_cast<int64_t>(value))
    {
    }
    Json(double value) : Value_(value) {}
    Json(std::string value) : Value_(std::move(value)) {}
    Json(const char* value) : Value_(std::string(value)) {}
    Json(List value) : Value_(std::move(value)) {}
    Json(Members value) : Value_(std::move(value)) {}

    /// `Json::Object({{"do", "wait"}, {"seconds", 2.5}})`
    static Json Object(Members members = {}) { return {std::move(members)}; }

    /// Throws `RecordError` for text that is not JSON or is nested absurdly deep.
    static Json Parse(std::string_view text);
    std::string Dump() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsObject() const;

    /// Each throws `RecordError` for a value of another kind.
    bool AsBool() const;
    int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsText() const;
    const List& AsList() const;
    const Members& AsObject() const;

    /// The member or item, or null when there is none.
    const Json& operator[](std::string_view name) const;
    const Json& operator[](size_t index) const;
    bool Has(std::string_view name) const;

    /// Adds or replaces a member; a null value becomes an object first.
    Json& Set(std::string_view name, Json value);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, List, Members> Value_;
};

std::string WriteJson(const std::function<void(Fields&)>& visit);
void ReadJson(std::string_view text, const std::function<void(Fields&)>& visit);

/// Fields in declared order, with no white space. The record is not `const` because writing runs its `BeforeWrite`.
template <typename T>
std::string ToJson(T&& record)
{
    return WriteJson([&](Fields& fields) { Visit(fields, record); });
}

/// Keys that name no field are ignored, and fields with no key (or a null, unless optional) keep their initial values.
/// A value of the wrong kind throws `RecordError`, naming the field.
template <typename T>
T FromJson(std::string_view text, T record = {})
{
    ReadJson(text, [&](Fields& fields) { Visit(fields, record); });
    return record;
}

template <typename T>
T FromJsonTree(const Json& json, T record = {})
{
    return FromJson(json.Dump(), std::move(record));
}

} // namespace Engine
