// Font sets: what each font style looks like in a language.

#pragma once

#include "engine/render/label.h"
#include "foundation/essentials/udictionary.h"
#include "foundation/localization/keys.h"

namespace Quorrel::Localization {

/// A style with no material leaves a label the material that its template gave it.
struct FontAsset {
    Asset<Engine::Font> Font;
    Asset<Material> CanvasMaterial;
    Asset<Material> WorldMaterial;

    void Describe(Fields& fields)
    {
        fields("Font", Font)("CanvasMaterial", CanvasMaterial)("WorldMaterial", WorldMaterial);
    }
};

using FontAssetDictionary = Essentials::UDictionary<FontKeyEnum, FontAsset>;

struct FontData {
    FontAssetDictionary Fonts;

    void Describe(Fields& fields) { fields("Fonts", Fonts); }
};

} // namespace Quorrel::Localization
