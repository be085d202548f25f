// The component of a theme root: an object whose subtree is themed in one pass.

#pragma once

#include "theming/theme_element.h"

#include <vector>

namespace Brevanto::Themes {

class ThemeUpdater final : public Component {
public:
    void Describe(Fields& fields) override { fields("_UseStatefulIDs", UseStatefulIDs_); }

    /// As of the last `UpdateUITree`.
    const std::vector<Ref<ThemeElement>>& Elements() const { return Elements_; }
    /// Lists its own element, then those of its active descendants, depth first.
    void UpdateUITree();

private:
    /// If stateful ids are being handled separately, as board cells do, this should be false.
    bool UseStatefulIDs_ = false;
    std::vector<Ref<ThemeElement>> Elements_;
};

} // namespace Brevanto::Themes
