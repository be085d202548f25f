#include "screens/widgets/ui_header.h"

#include "engine/scene/scene_object.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(UIHeader);

namespace {

/// Answers `shown`.
bool Show(const Ref<SceneObject>& container, bool shown)
{
    SetActive(container, shown);
    return shown;
}

void SetIcon(const Ref<Image>& image, const Sprite& sprite)
{
    if (image)
        image->SetSprite(sprite);
}

} // namespace

void UIHeader::Describe(Fields& fields)
{
    fields("_TitleContainer", TitleContainer_)("_Title", Title_);
    fields("_SubtitleContainer", SubtitleContainer_)("_Subtitle", Subtitle_);
    fields("_LeftIconContainer", LeftIconContainer_);
    fields("_LeftIconShadow", LeftIconShadow_)("_LeftIconMain", LeftIconMain_);
    fields("_RightIconContainer", RightIconContainer_)("_RightIconMain", RightIconMain_);
}

void UIHeader::SetupTitle(LocalizationKeyEnum titleKey, FontKeyEnum titleFont, bool capitalized)
{
    if (Show(TitleContainer_, titleKey != LocalizationKeyEnum::None))
        SetLocalizedText(Title_, titleKey, titleFont, {.Capitalized = capitalized});
}

void UIHeader::SetupSubtitle(LocalizationKeyEnum subtitleKey, FontKeyEnum subtitleFont,
                             Quorrel::Localization::TextArgs args)
{
    if (Show(SubtitleContainer_, subtitleKey != LocalizationKeyEnum::None))
        SetLocalizedText(Subtitle_, subtitleKey, subtitleFont, {.Args = std::move(args)});
}

void UIHeader::SetupSubtitle(std::string_view textLiteral, FontKeyEnum subtitleFont)
{
    if (Show(SubtitleContainer_, !textLiteral.empty()))
        SetLocalizedTextLiteral(Subtitle_, textLiteral, subtitleFont);
}

void UIHeader::SetupLeftIcons(const Sprite& main, const Sprite& shadow)
{
    if (Show(LeftIconContainer_, main && shadow)) {
        SetIcon(LeftIconMain_, main);
        SetIcon(LeftIconShadow_, shadow);
    }
}

void UIHeader::SetupRightIcons(const Sprite& main)
{
    if (Show(RightIconContainer_, static_cast<bool>(main)))
        SetIcon(RightIconMain_, main);
}

} // namespace Brevanto::Sudoku::UI
