// Whether a text is JSON, asked without building anything from it.

#pragma once

#include <string_view>

inline namespace Engine {

/// Throws `RecordError` for a text that `Json::Parse` would refuse.
void CheckJson(std::string_view text);

} // namespace Engine
