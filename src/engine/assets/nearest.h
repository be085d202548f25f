// How content finds an object by name, in whatever form the tree has.

#pragma once

#include <optional>
#include <string_view>
#include <vector>

inline namespace Engine {

/// Follows a path such as "Card/Title" down from `start`, taking for each name the shallowest descendant that bears
/// it. `childrenOf(node)` answers a range of nodes and `nameOf(node)` a name.
template <typename Node, typename ChildrenOf, typename NameOf>
std::optional<Node> FindNearestBelow(Node start, std::string_view path, ChildrenOf childrenOf, NameOf nameOf)
{
    const size_t slash = path.find('/');
    std::vector<Node> queue{start};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const Node child : childrenOf(queue[next])) {
            if (nameOf(child) != path.substr(0, slash))
                queue.push_back(child);
            else if (slash == std::string_view::npos)
                return child;
            else
                return FindNearestBelow(child, path.substr(slash + 1), childrenOf, nameOf);
        }
    }
    return std::nullopt;
}

} // namespace Engine
