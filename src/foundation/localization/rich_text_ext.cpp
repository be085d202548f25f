/*
 * Looks up a key's text, fills its numbered places, optionally capitalizes it, and puts it on the
 * label.
 */
#include "foundation/localization/rich_text_ext.h"

#include "foundation/essentials/utilities/text.h"
#include "foundation/localization/localization_manager.h"

namespace Brevanto::RichTextExt {

void SetLocalisedText(TextGraphic* label, std::string_view key, bool capitalized, const std::vector<FormatArg>& args)
{
    if (!label || key.empty())
        return;
    std::string text = Quorrel::Localization::LocalizationManager::Instance()->GetTextValue(key);
    if (!args.empty())
        text = FormatList(text, args);
    // Capitalizing comes last, so words that came in through `args` are capitalized too.
    label->SetText(capitalized ? Utilities::CapitalizeWordsInString(text) : text);
}

} // namespace Brevanto::RichTextExt
