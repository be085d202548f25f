// A type lists its fields once, and that list serves the save file, the wire and template binding:
//
//     void Describe(Fields& fields) { fields("ID", ID)("Start", Start)("ElapsedTime", ElapsedTime); }
//
// A field is a bool, a number, an enumeration, a string, another type with `Describe`, a `std::vector`, `std::array`,
// `std::optional`, `std::shared_ptr` or string-keyed `std::map` of those, or any type with an overload of `Visit`.
// A record may also have `void BeforeWrite()` and `void AfterRead()`.

#pragma once

#include "engine/core/ref.h"
#include "engine/data/enum_names.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

inline namespace Engine {

/// Stored data that does not have the shape of the record that it is read into.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A reader or a writer of records. The virtual operations act on the value under a cursor, which starts at the root.
class Fields {
public:
    virtual ~Fields() = default;

    /// A field that the stored data lacks keeps its value.
    template <typename T>
    Fields& operator()(std::string_view name, T& value)
    {
        if (EnterField(name)) {
            Visit(*this, value);
            LeaveField();
        }
        return *this;
    }

    virtual bool IsReading() const = 0;

    /// True for content, where people write the values: a colour is "#RRGGBB", a vector "0 120".
    virtual bool IsAuthored() const { return false; }

    /// Throws, saying where the cursor is.
    [[noreturn]] virtual void Fail(std::string_view problem) const = 0;

    virtual void Scalar(bool& value) = 0;
    virtual void Scalar(int64_t& value) = 0;
    virtual void Scalar(float& value) = 0;
    virtual void Scalar(double& value) = 0;
    virtual void Scalar(std::string& value) = 0;

    /// The whole value as JSON text, for `RawJson`.
    virtual std::string ReadEncoded() { throw RecordError("this value can only be read from JSON"); }
    virtual void WriteEncoded(std::string_view) { Fail("this value can only be written as JSON"); }

    /// A writer is told whether there is a value (and writes null when not); a reader answers whether there is.
    virtual bool Present(bool present) = 0;

    virtual void BeginRecord() = 0;
    virtual bool EnterField(std::string_view name) = 0;
    virtual void LeaveField() = 0;
    virtual void EndRecord() = 0;

    /// For readers, inside a record: the names that the stored data holds.
    virtual std::vector<std::string> StoredNames() const { return {}; }

    /// A writer is told the length; a reader answers it.
    virtual size_t BeginList(size_t length) = 0;
    virtual void EnterItem(size_t index) = 0;
    virtual void LeaveItem() = 0;
    virtual void EndList() = 0;

    /// A reference to a scene object or a component, which only templates can hold. `fits` tests a candidate's type.
    virtual Referable* Reference(Referable* current, bool (*fits)(const Referable&)) = 0;
};

template <typename T>
concept Record = requires(T& value, Fields& fields)
{
    value.Describe(fields);
};

inline void Visit(Fields& fields, bool& value)
{
    fields.Scalar(value);
}
inline void Visit(Fields& fields, float& value)
{
    fields.Scalar(value);
}
inline void Visit(Fields& fields, double& value)
{
    fields.Scalar(value);
}
inline void Visit(Fields& fields, std::string& value)
{
    fields.Scalar(value);
}

template <std::integral T>
void Visit(Fields& fields, T& value)
{
    auto wide = static_cast<int64_t>(value);
    fields.Scalar(wide);
    if (static_cast<int64_t>(static_cast<T>(wide)) != wide)
        fields.Fail("the number is out of range");
    value = static_cast<T>(wide);
}

/// Stored as its number; authored by name.
template <typename T>
requires std::is_enum_v<T>
void Visit(Fields& fields, T& value)
{
    if constexpr (NamedEnum<T>) {
        if (fields.IsAuthored()) {
            std::string name;
            fields.Scalar(name);
            const std::optional<T> member = ParseEnum<T>(name);
            if (!member)
                fields.Fail("unknown choice \"" + name + "\"");
            value = *member;
            return;
        }
    }
    auto number = static_cast<std::underlying_type_t<T>>(value);
    Visit(fields, number);
    value = static_cast<T>(number);
}

template <Record T>
void Visit(Fields& fields, T& value)
{
    if constexpr (requires { value.BeforeWrite(); }) {
        if (!fields.IsReading())
            value.BeforeWrite();
    }
    fields.BeginRecord();
    value.Describe(fields);
    fields.EndRecord();
    if constexpr (requires { value.AfterRead(); }) {
        if (fields.IsReading())
            value.AfterRead();
    }
}

template <typename Items>
void VisitItems(Fields& fields, Items& items)
{
    for (size_t index = 0; index < items.size(); ++index) {
        fields.EnterItem(index);
        Visit(fields, items[index]);
        fields.LeaveItem();
    }
    fields.EndList();
}

template <typename T>
void Visit(Fields& fields, std::vector<T>& items)
{
    if (!fields.Present(true))
        return;
    const size_t length = fields.BeginList(items.size());
    if (fields.IsReading()) {
        items.clear();
        items.resize(length);
    }
    VisitItems(fields, items);
}

template <typename T, size_t Length>
void Visit(Fields& fields, std::array<T, Length>& items)
{
    if (!fields.Present(true))
        return;
    if (fields.BeginList(Length) != Length)
        fields.Fail("expected " + std::to_string(Length) + " items");
    VisitItems(fields, items);
}

template <typename T>
void Visit(Fields& fields, std::optional<T>& value)
{
    if (!fields.Present(value.has_value()))
        value.reset();
    else
        Visit(fields, value ? *value : value.emplace());
}

template <typename T>
void Visit(Fields& fields, std::shared_ptr<T>& value)
{
    const bool present = fields.Present(value != nullptr);
    if (fields.IsReading())
        value = present ? std::make_shared<T>() : nullptr;
    if (present)
        Visit(fields, *value);
}

/// Stored as a record whose field names are the keys.
template <typename T, typename Order>
void Visit(Fields& fields, std::map<std::string, T, Order>& entries)
{
    fields.BeginRecord();
    for (std::string& name : fields.StoredNames())
        entries.try_emplace(std::move(name));
    for (auto& [name, value] : entries)
        fields(name, value);
    fields.EndRecord();
}

template <typename T>
void Visit(Fields& fields, Ref<T>& reference)
{
    const auto fits = [](const Referable& candidate) { return dynamic_cast<const T*>(&candidate) != nullptr; };
    reference = static_cast<T*>(fields.Reference(reference.Get(), fits));
}

} // namespace Engine
