/*
 * Shows a line of text and queues its own removal when its animation ends. `OnPush` first fits the
 * room to the spot that the screen below offers, then sets the text, and last starts to wait for
 * the animation, whose end calls `Close`.
 */
#include "screens/messages/ui_message_spacer_screen.h"

#include "engine/scene/scene_object.h"
#include "foundation/essentials/macros.h"
#include "foundation/essentials/ui_routines.h"
#include "foundation/localization/localized_text.h"
#include "foundation/screens/ui_manager.h"
#include "screens/widgets/toast_spot.h"

namespace Brevanto::Sudoku::UI {

using Quorrel::Localization::TextArgs;

REGISTER_COMPONENT(UIMessageSpacerScreen);

void UIMessageSpacerScreen::Describe(Fields& fields)
{
    UIScreen::Describe(fields);
    fields("MessageText", MessageText)("Room", Room);
}

void UIMessageSpacerScreen::OnPush(const Data& data)
{
    OnRefresh();
    TakeSpotBelow();
    if (!data.IsEmpty())
        ShowText(data);
    // Only the first helper is waited for, so its animation sets how long the toast stays.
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

void UIMessageSpacerScreen::TakeSpotBelow()
{
    const std::vector<Ref<UIScreen>>& stack = UIManager::Instance().Stack();
    // The front of the stack is the top, so `stack[1]` is the screen below. If any of this fails,
    // the room keeps the place it has.
    if (!Room || !Room->Parent() || stack.size() < 2 || stack.front().Get() != this || !stack[1])
        return;
    const ToastSpot* spot = stack[1]->Object().GetInChildren<ToastSpot>();
    if (!spot)
        return;
    // The spot belongs to another screen, so its rectangle goes through screen coordinates into
    // those of the room's parent.
    const Rect area = Room->Parent()->Place().LocalToScreen().Inverse().MapBounds(spot->Place().ScreenRect());
    Placement& room = Room->Place();
    // With anchors and pivot in the middle, position and size can be taken straight from the area:
    // one from (100, 200) to (300, 260) gives the position (200, 230) and the size 200 by 60.
    room.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    room.SetPivot({0.5f, 0.5f});
    room.SetLocalPosition(area.Center());
    room.SetSize(area.Size());
}

void UIMessageSpacerScreen::Close()
{
    // Something else may have popped it already, and popping to a screen that is not there empties the stack.
    if (UIManager::Instance().GetScreen(id()) == this)
        UIManager::Instance().QueuePopTo(id());
}

} // namespace Brevanto::Sudoku::UI
