// What a run has read from the content so far.

#pragma once

#include "engine/assets/markup.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>

inline namespace Engine {

struct TemplateData;

/// Paths leave out the ".xml".
class ContentCache {
public:
    template <typename T>
    using ByPath = std::map<std::string, T, std::less<>>;

    static ContentCache& Get();

    /// A copy of `name` that lasts for the run.
    std::string_view KeepName(std::string_view name);

    /// Drops what was read from `path`. Whoever holds it keeps it.
    void Forget(std::string_view path);

    /// Files that others draw on many times: used templates as they are written, and lists of assets.
    ByPath<Markup> UsedTemplates;
    ByPath<Markup> AssetLists;
    ByPath<std::shared_ptr<TemplateData>> Templates;
    ByPath<std::map<std::type_index, std::shared_ptr<void>>> Assets;

private:
    std::set<std::string, std::less<>> Names_;
};

bool MarkupExists(std::string_view path);
/// Throws `ContentError`.
Markup ReadMarkup(std::string_view path);

} // namespace Engine
