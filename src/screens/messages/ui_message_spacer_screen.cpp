#include "screens/messages/ui_message_spacer_screen.h"

#include "foundation/essentials/macros.h"
#include "foundation/essentials/ui_routines.h"
#include "foundation/localization/localized_text.h"
#include "foundation/screens/ui_manager.h"

namespace Brevanto::Sudoku::UI {

using Quorrel::Localization::TextArgs;

REGISTER_COMPONENT(UIMessageSpacerScreen);

void UIMessageSpacerScreen::Describe(Fields& fields)
{
    UIScreen::Describe(fields);
    fields("MessageText", MessageText);
}

void UIMessageSpacerScreen::OnPush(const Data& data)
{
    OnRefresh();
    if (!data.IsEmpty())
        ShowText(data);
    if (!AnimationHelper.empty())
        Utilities::WaitForAnimation(AnimationHelper.front(), [this] { Close(); });
    PushFinished();
}

void UIMessageSpacerScreen::ShowText(const Data& data)
{
    if (data.HasKey(Macros::DATA_LITERAL)) {
        SetLocalizedTextLiteral(MessageText, data.Get<std::string>(Macros::DATA_KEY), FontKeyEnum::SHADOW);
        return;
    }
    SetLocalizedText(MessageText, data.Get<LocalizationKeyEnum>(Macros::DATA_KEY), FontKeyEnum::SHADOW,
                     {.Args = data.TryGet<TextArgs>(Macros::DATA_ARGS).value_or(TextArgs{})});
}

void UIMessageSpacerScreen::Close()
{
    // Something else may have popped it already, and popping to a screen that is not there empties the stack.
    if (UIManager::Instance().GetScreen(id()) == this)
        UIManager::Instance().QueuePopTo(id());
}

} // namespace Brevanto::Sudoku::UI
