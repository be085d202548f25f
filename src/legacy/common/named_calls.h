// Lets templates and clips call a component's operations by name.

#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

namespace Brevanto::Sudoku::Legacy {

template <typename T>
using NamedCall = std::pair<std::string_view, void (T::*)()>;

/// For `Component::OnCall`: answers whether one of `calls` has that name.
template <typename T>
bool CallByName(T& component, std::string_view name, std::initializer_list<NamedCall<std::type_identity_t<T>>> calls)
{
    for (const auto& [callName, call] : calls) {
        if (callName == name) {
            (component.*call)();
            return true;
        }
    }
    return false;
}

} // namespace Brevanto::Sudoku::Legacy
