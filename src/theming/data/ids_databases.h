// The lists of element ids. The authored form is in docs/content.md.

#pragma once

#include "engine/core/signal.h"
#include "theming/data/theme_element_id.h"

#include <memory>
#include <string>
#include <vector>

namespace Brevanto::Themes {

struct ThemeIDsDatabase {
    virtual ~ThemeIDsDatabase() = default;

    std::vector<std::shared_ptr<ThemeElementID>> IDs;

    void Describe(Fields& fields);

    void AddID(std::shared_ptr<ThemeElementID> id) { IDs.push_back(std::move(id)); }
    void RemoveID(std::shared_ptr<ThemeElementID> id) { std::erase(IDs, id); }
    bool CheckIfPropertyExists(const ThemeElementProperty& property) const;
};

struct StatefulIDsDatabase final : ThemeIDsDatabase {
    /// The names of `BoardState`, in order.
    std::vector<std::string> States;
    Signal<> OnDatabaseUpdate;

    void Describe(Fields& fields);

    /// The source text of an enumeration that mirrors the states.
    std::string PrintStateEnum() const;
};

} // namespace Brevanto::Themes
