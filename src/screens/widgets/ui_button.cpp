#include "screens/widgets/ui_button.h"

#include "foundation/essentials/button_ext.h"
#include "foundation/localization/localization_manager.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(UIButton);

void UIButton::AddOnClickListener(std::function<void()> callback, bool clearEvents)
{
    if (callback)
        Quorrel::ButtonExt::AddOnClickListener(Button, std::move(callback), clearEvents);
    if (!std::exchange(FollowsLanguage_, true))
        LocalizationManager::Instance()->RegisterCallback(*this, [this] { OnLanguageChanged(); });
}

} // namespace Brevanto::Sudoku::UI
