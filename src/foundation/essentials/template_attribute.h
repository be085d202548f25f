// How a singleton is made when it is asked for and does not exist.

#pragma once

#include <optional>
#include <string_view>

namespace Quorrel::Essentials {

/// A type carries one as a public member: `static constexpr TemplateAttribute Attribute{.Name = "Log"};`
struct TemplateAttribute {
    /// A template of the built-in resources; empty for none.
    std::string_view Name;
    /// Whether a toolbox singleton survives the unloading of its scene.
    bool Persistent = false;
};

template <typename T>
constexpr std::optional<TemplateAttribute> TemplateAttributeOf()
{
    if constexpr (requires { T::Attribute; })
        return T::Attribute;
    else
        return std::nullopt;
}

} // namespace Quorrel::Essentials
