/*
 * Answers what a JSON tree holds, looks members up, changes them and writes the tree out as
 * compact text. The strict accessors share one helper that throws `RecordError` for the wrong
 * kind, while lookups by name or index answer a miss with a shared null, so a chain of them may
 * run past what exists. Writing recurses through the tree and appends to a single string, which
 * also serves to decide where commas go.
 */
#include "engine/data/json.h"

#include "engine/data/json_text.h"

#include <algorithm>
#include <cmath>
#include <ranges>

inline namespace Engine {
namespace {

// Lookups return references, so a miss needs an object that outlives the call. It is neither
// object nor list, so looking inside it gives the same null again.
const Json Null;

template <typename T, typename Variant>
const T& Expect(const Variant& value, const char* problem)
{
    if (const T* held = std::get_if<T>(&value))
        return *held;
    throw RecordError(problem);
}

/// Of two members with one name, the later counts.
template <typename Members>
auto FindMember(Members* members, std::string_view name) -> decltype(&members->front().second)
{
    // A null `members` counts as empty, so callers can pass the result of `get_if` unchecked. With
    // two members the loop visits index 1, then 0.
    for (size_t index = members ? members->size() : 0; index-- > 0;) {
        if ((*members)[index].first == name)
            return &(*members)[index].second;
    }
    return nullptr;
}

void AppendJson(std::string& out, const Json& json)
{
    if (json.IsObject()) {
        out += '{';
        for (const auto& [name, value] : json.AsObject()) {
            AppendJsonSeparator(out);
            AppendJsonText(out, name);
            // `out += ':'` is evaluated before the call, so the colon stands ahead of the value.
            AppendJson(out += ':', value);
        }
        out += '}';
    } else if (json.IsList()) {
        out += '[';
        for (const Json& item : json.AsList()) {
            AppendJsonSeparator(out);
            AppendJson(out, item);
        }
        out += ']';
    } else if (json.IsText()) {
        AppendJsonText(out, json.AsText());
    } else if (json.IsInteger()) {
        // This test must come before `IsNumber`, which also holds for integers: as a double, 5
        // would be written "5.0" and values beyond 2^53 could be rounded.
        AppendJsonNumber(out, json.AsInteger());
    } else if (json.IsNumber()) {
        AppendJsonNumber(out, json.AsNumber());
    } else {
        out += json.IsNull() ? "null" : json.AsBool() ? "true" : "false";
    }
}

} // namespace

std::string Json::Dump() const
{
    std::string out;
    AppendJson(out, *this);
    return out;
}

bool Json::IsNull() const
{
    return std::holds_alternative<std::monostate>(Value_);
}

bool Json::IsBool() const
{
    return std::holds_alternative<bool>(Value_);
}

bool Json::IsInteger() const
{
    return std::holds_alternative<int64_t>(Value_);
}

bool Json::IsNumber() const
{
    return IsInteger() || std::holds_alternative<double>(Value_);
}

bool Json::IsText() const
{
    return std::holds_alternative<std::string>(Value_);
}

bool Json::IsList() const
{
    return std::holds_alternative<List>(Value_);
}

bool Json::IsObject() const
{
    return std::holds_alternative<Members>(Value_);
}

bool Json::AsBool() const
{
    return Expect<bool>(Value_, "expected true or false");
}

int64_t Json::AsInteger() const
{
    // Some writers spell every number with a point.
    const double* real = std::get_if<double>(&Value_);
    // 3.0 gives 3, while 3.5 falls through to the throw. The bound keeps the cast defined, since
    // 2^63 does not fit; infinities fail it, and NaN fails the comparison before it.
    if (real && *real == std::trunc(*real) && std::abs(*real) < 0x1p63)
        return static_cast<int64_t>(*real);
    return Expect<int64_t>(Value_, "expected a whole number");
}

double Json::AsNumber() const
{
    return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>(Value_, "expected a number");
}

const std::string& Json::AsText() const
{
    return Expect<std::string>(Value_, "expected a text");
}

const Json::List& Json::AsList() const
{
    return Expect<List>(Value_, "expected a list");
}

const Json::Members& Json::AsObject() const
{
    return Expect<Members>(Value_, "expected an object");
}

const Json& Json::operator[](std::string_view name) const
{
    const Json* member = FindMember(std::get_if<Members>(&Value_), name);
    return member ? *member : Null;
}

const Json& Json::operator[](size_t index) const
{
    return IsList() && index < AsList().size() ? AsList()[index] : Null;
}

bool Json::Has(std::string_view name) const
{
    return FindMember(std::get_if<Members>(&Value_), name) != nullptr;
}

Json& Json::Set(std::string_view name, Json value)
{
    // Only null turns into an object; any other kind throws below and is left as it was.
    if (IsNull())
        Value_ = Members{};
    Members* members = std::get_if<Members>(&Value_);
    if (!members)
        throw RecordError("expected an object");

    // With duplicate names this replaces the last one, which is the one that lookups find.
    if (Json* member = FindMember(members, name))
        *member = std::move(value);
    else
        members->emplace_back(name, std::move(value));
    return *this;
}

bool Json::operator==(const Json& other) const
{
    // An integer and a real are compared by value, so 2 equals 2.0, inside lists and objects too.
    // Two integers skip this and keep all their 64 bits.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger())
        return AsNumber() == other.AsNumber();
    return Value_ == other.Value_;
}

} // namespace Engine
