// How the components that draw tell the stage of a change.

#pragma once

#include "engine/scene/stage.h"

#include <type_traits>
#include <utility>

inline namespace Engine {

/// Sets a field that shows in the picture. Only a real change to a running component costs a new frame.
template <typename T>
void SetAndRedraw(const Component& owner, T& field, std::type_identity_t<T> value)
{
    if (field == value)
        return;
    field = std::move(value);
    if (owner.IsRunning())
        Stage::Current().MarkChanged();
}

} // namespace Engine
