// The first pass over a content file: parameters, <repeat>, "if" and "unless".

#pragma once

#include "engine/assets/markup.h"

#include <map>
#include <string>

inline namespace Engine {

using Parameters = std::map<std::string, std::string, std::less<>>;

/// The text of `place` with every `$name` replaced.
std::string SubstituteText(const Markup& place, const Parameters& parameters);

/// An element of a template, with all of that worked out.
Markup Substitute(const Markup& element, const Parameters& parameters);

/// The same for an asset. Its texts are full of dollar signs that mean money, so only a <repeat> gives them a meaning.
Markup SubstituteAsset(const Markup& element);

} // namespace Engine
