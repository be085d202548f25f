// Makes well-formed JSON that no sound program would have written.

#pragma once

#include "engine/data/json.h"
#include "play/soak/soak.h"

/// One value, at any depth, becomes a value that is most likely of another kind.
Json WithWrongKinds(const Json& sound, Dice& dice);

/// Some values keep their kind but leave their range: numbers at the ends of their types, odd texts, lists cut or
/// doubled.
Json WithWildValues(const Json& sound, Dice& dice);
