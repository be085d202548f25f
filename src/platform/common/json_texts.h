// The form that remote values and push messages share: a JSON object of texts.

#pragma once

#include "engine/data/json.h"

namespace Platform {

/// A value that is not a text stands for its JSON text, so `3` and `"3"` mean the same. Throws `RecordError`.
template <typename Map>
Map ParseJsonTexts(std::string_view text)
{
    const Json json = Json::Parse(text);
    Map texts;
    for (const auto& [name, value] : json.AsObject())
        texts[name] = value.IsText() ? value.AsText() : value.Dump();
    return texts;
}

} // namespace Platform
