/*
 * Plays a clip over the game and takes itself off the stack when the clip and the animator's state
 * have run their time.
 */
#include "screens/game/ui_hint_spacer_screen.h"

#include "foundation/localization/localized_text.h"
#include "foundation/screens/ui_manager.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(UIHintSpacerScreen);

void UIHintSpacerScreen::Describe(Fields& fields)
{
    UIScreen::Describe(fields);
    fields("CloseOffset", CloseOffset_)("MainAnimator", MainAnimator_)("MainAnimation", MainAnimation_);
    fields("HintText", HintText_);
}

void UIHintSpacerScreen::OnPush(const Data&)
{
    OnRefresh();
    SetLocalizedText(HintText_, LocalizationKeyEnum::HINT, FontKeyEnum::SHADOW);
    MainAnimation_->PlayClip(0);
    StartRoutine(WaitForAnimationRoutine([this] { UIManager::Instance().QueuePopTo(id()); }));
    PushFinished();
}

Routine UIHintSpacerScreen::WaitForAnimationRoutine(std::function<void()> callback)
{
    co_await Seconds{MainAnimation_->GetCurrentClipLength()};
    // Asked for only after the clip, so it measures the state the animator is in by then. With a
    // clip of 1 second, a state of 2 and an offset of -0.5, the screen closes after 2.5 seconds.
    co_await Seconds{MainAnimator_->StateLength() + CloseOffset_};
    if (callback)
        callback();
}

} // namespace Brevanto::Sudoku::UI
