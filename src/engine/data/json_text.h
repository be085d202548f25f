// The spelling of JSON's scalars, shared by the tree and the record writer. Whatever goes in, what comes out is JSON.

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline namespace Engine {

/// Malformed UTF-8 becomes the replacement character.
void AppendJsonText(std::string& out, std::string_view text);

void AppendJsonNumber(std::string& out, int64_t number);

/// The shortest form that reads back the same, always with a point or an exponent; null when it is not finite.
void AppendJsonNumber(std::string& out, float number);
void AppendJsonNumber(std::string& out, double number);

/// Adds the comma that must come before a member or an item that is not the first.
inline void AppendJsonSeparator(std::string& out)
{
    if (out.back() != '{' && out.back() != '[')
        out += ',';
}

} // namespace Engine
