// The tables in which a themed property keeps its values.

#pragma once

#include "foundation/essentials/udictionary.h"

#include <string>

namespace Brevanto::Themes {

/// From a theme's id to a value.
template <typename T>
using PropertyDictionary = Quorrel::Essentials::UDictionary<std::string, T>;

/// From a state's name to a value.
template <typename T>
using StatefulPropertyDictionary = Quorrel::Essentials::UDictionary<std::string, T>;

/// From a theme's id and then a state's name to a value.
template <typename T>
using StatefulTable = PropertyDictionary<StatefulPropertyDictionary<T>>;

} // namespace Brevanto::Themes
