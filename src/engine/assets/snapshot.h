// Carries the fields of one live component over to another.

#pragma once

#include "engine/data/fields.h"

#include <memory>
#include <unordered_map>

inline namespace Engine {

class Component;

/// From each object and component of a tree to its twin in the copy.
using Twins = std::unordered_map<const Referable*, Referable*>;

/// A reference to something that has a twin becomes one to that twin.
void CopyFields(Component& from, Component& to, const Twins& twins);

/// Answers whether `fields` is part of a copy, and then hands `value` over as it is: assets are shared, not copied.
bool ShareWithCopy(Fields& fields, std::shared_ptr<void>& value);

} // namespace Engine
