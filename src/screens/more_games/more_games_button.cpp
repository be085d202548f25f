/*
 * Fills one entry with its icon, text and click handler, passing over any part whose reference is
 * unset.
 */
#include "screens/more_games/more_games_button.h"

#include "foundation/essentials/button_ext.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(MoreGamesButton);

void MoreGamesButton::Initialize(Sprite icon, std::string text, std::function<void()> onClick)
{
    if (Pattern_)
        Pattern_->SetSprite(std::move(icon));
    if (Label_)
        Label_->SetText(std::move(text));
    if (Button_)
        Quorrel::ButtonExt::AddOnClickListener(Button_, std::move(onClick));
}

} // namespace Brevanto::Sudoku::UI
