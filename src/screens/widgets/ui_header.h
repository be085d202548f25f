// The header of a screen: a title, a subtitle and icons.

#pragma once

#include "engine/render/sprite.h"
#include "foundation/localization/localized_text.h"

namespace Brevanto::Sudoku::UI {

/// A part that is given nothing to show is hidden. A template may leave any part out.
class UIHeader final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetupTitle(LocalizationKeyEnum titleKey, FontKeyEnum titleFont, bool capitalized = false);
    void SetupSubtitle(LocalizationKeyEnum subtitleKey, FontKeyEnum subtitleFont,
                       Quorrel::Localization::TextArgs args = {});
    void SetupSubtitle(std::string_view textLiteral, FontKeyEnum subtitleFont);
    void SetupLeftIcons(const Sprite& main, const Sprite& shadow);
    void SetupRightIcons(const Sprite& main);

private:
    Ref<SceneObject> TitleContainer_;
    Ref<SceneObject> SubtitleContainer_;
    Ref<Label> Title_;
    Ref<Label> Subtitle_;
    Ref<SceneObject> LeftIconContainer_;
    Ref<SceneObject> RightIconContainer_;
    Ref<Image> LeftIconShadow_;
    Ref<Image> LeftIconMain_;
    Ref<Image> RightIconMain_;
};

} // namespace Brevanto::Sudoku::UI
