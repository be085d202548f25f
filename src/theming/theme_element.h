// The component of every themed object.

#pragma once

#include "engine/scene/scene_object.h"
#include "theming/data/theme_element_id.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brevanto::Themes {

/// An element id, with those of its properties that an element uses. Authored as the id's name, which takes them all.
struct ThemeAppliedIDs {
    std::shared_ptr<ThemeElementID> Key;
    std::vector<std::shared_ptr<ThemeElementProperty>> Value;
};

void Visit(Fields& fields, ThemeAppliedIDs& pair);

/// Templates hold no colours, so it paints its object from the first theme as it is bound. It takes the current theme
/// whenever it is enabled, which covers what a pass over its root missed for being inactive or not yet made.
class ThemeElement final : public Component {
public:
    /// Names it to template swaps and to passes over a single element.
    std::string ID;
    /// In the order of application.
    std::vector<ThemeAppliedIDs> IDs;
    /// Display state of the editing tools.
    std::vector<bool> FoldoutBools;
    std::vector<bool> FoldoutBoolsStateful;
    std::vector<bool> FoldoutPerIDBools;
    std::vector<bool> FoldoutPerIDBoolsStateful;
    /// The id of the theme of its last unforced pass.
    std::optional<std::string> LastAppliedTheme;

    void Describe(Fields& fields) override;

    bool HasStatefulID() const;

private:
    void OnEnabled() override;

    void PaintOwnLook();
};

} // namespace Brevanto::Themes
