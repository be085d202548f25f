// A part of a record that is kept as JSON text, so that writing it again costs only a copy.

#pragma once

#include "engine/data/fields.h"

#include <memory>
#include <string>
#include <string_view>

inline namespace Engine {

/// The text never changes, and copies share it, across threads too.
class RawJson {
public:
    RawJson() = default;
    /// `text` must be one valid JSON value.
    explicit RawJson(std::string text)
    {
        text.shrink_to_fit();
        Text_ = std::make_shared<const std::string>(std::move(text));
    }

    std::string_view Text() const { return Text_ ? std::string_view(*Text_) : "null"; }

private:
    std::shared_ptr<const std::string> Text_;
};

inline void Visit(Fields& fields, RawJson& json)
{
    if (fields.IsReading())
        json = RawJson(fields.ReadEncoded());
    else
        fields.WriteEncoded(json.Text());
}

} // namespace Engine
