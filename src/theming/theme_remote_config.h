// Pairs of materials between which the configuration's `AnimatedHighlights` chooses.

#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "theming/data/theme.h"

#include <optional>
#include <string>
#include <vector>

namespace Brevanto::Themes {

struct TRC_MaterialPair {
    /// While the flag is off.
    Asset<Material> MaterialA;
    Asset<Material> MaterialB;

    void Describe(Fields& fields) { fields("MaterialA", MaterialA)("MaterialB", MaterialB); }
};

struct TRC_Material {
    Asset<::Theme> Theme;
    std::vector<TRC_MaterialPair> Materials;

    void Describe(Fields& fields) { fields("Theme", Theme)("Materials", Materials); }
};

class ThemeRemoteConfig final : public Component {
public:
    std::vector<TRC_Material> ThemeValues;

    void Describe(Fields& fields) override { fields("ThemeValues", ThemeValues); }

    /// What to use in place of `property`, which may be either member of a pair. None when it is in no pair of that
    /// theme, or there is no configuration yet.
    std::optional<Asset<Material>> SetMaterial(const Asset<Material>& property, const std::string& currentTheme) const;
};

} // namespace Brevanto::Themes
