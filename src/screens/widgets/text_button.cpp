/*
 * Stores what the labels are to say and then writes them all in `OnLanguageChanged`, so the first
 * setup and a later change of language take the same path.
 */
#include "screens/widgets/text_button.h"

#include "foundation/localization/localized_text.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(TextButton);

void TextButton::Describe(Fields& fields)
{
    UIButton::Describe(fields);
    fields("Title", Title)("Subtitle", Subtitle)("Cost", Cost);
}

// Leaves the subtitle and cost fields alone, so those of an earlier, longer call are written
// again.
void TextButton::Initialize(LocalizationKeyEnum key, FontKeyEnum font)
{
    TitleKey_ = key;
    TitleFont_ = font;
    OnLanguageChanged();
}

void TextButton::Initialize(LocalizationKeyEnum titleKey, FontKeyEnum titleFont, LocalizationKeyEnum subtitleKey,
                            FontKeyEnum subtitleFont, std::string cost, const std::vector<std::string>& args)
{
    SubtitleKey_ = subtitleKey;
    SubtitleFont_ = subtitleFont;
    Cost_ = std::move(cost);
    if (!args.empty())
        SubtitleArg_ = args.front();
    // Has to come last, since it writes the labels from the fields set above.
    Initialize(titleKey, titleFont);
}

void TextButton::OnLanguageChanged()
{
    if (TitleKey_ != LocalizationKeyEnum::None)
        SetLocalizedText(Title, TitleKey_, TitleFont_, {.Capitalized = true});
    if (SubtitleKey_ != LocalizationKeyEnum::None)
        SetLocalizedText(Subtitle, SubtitleKey_, SubtitleFont_, {.Args = {SubtitleArg_}});
    // The cost is shown as it was given, not looked up by a key.
    if (!Cost_.empty())
        SetLocalizedTextLiteral(Cost, Cost_, FontKeyEnum::ROBOTO_SHADOW);
}

} // namespace Brevanto::Sudoku::UI
