/*
 * Carries a screen through setup, push, focus and pop, and tells the manager when a push or pop is
 * over. `PushFinished` and `PopFinished` start the end of each: they join or leave the store, let
 * the animation play through `AfterAnimation`, and then raise the signal the manager waits for.
 * Without an animation all of that happens within the one call. `PushFinished_` follows `Delay_`
 * seconds later, and until then the close buttons do nothing. Focus only switches the raycasters.
 */
#include "foundation/screens/ui_screen.h"

#include "engine/routines/scheduler.h"
#include "foundation/essentials/button_ext.h"
#include "foundation/screens/screen_host.h"
#include "foundation/screens/ui_manager.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(EmptyScreen);

namespace {

Quorrel::Essentials::Flux::IStore* ObservedStore()
{
    return ScreenHost::IsOffered() ? ScreenHost::Current().Store() : nullptr;
}

} // namespace

void UIScreen::Describe(Fields& fields)
{
    fields("MultipleInstances", MultipleInstances)("KeepCached", KeepCached);
    fields("OverrideManagedSorting", OverrideManagedSorting)("OverrideSortValue", OverrideSortValue);
    fields("_GraphicRaycasters", GraphicRaycasters_)("_CloseButtons", CloseButtons_);
    fields("AnimationType", AnimationType)("_Delay", Delay_);
    fields("Animator", Animator)("AnimatorBoolParam", AnimatorBoolParam)("InvertFlag", InvertFlag);
    fields("AnimationHelper", AnimationHelper);
    fields("animationPushIndex", animationPushIndex)("animationPopIndex", animationPopIndex);
}

void UIScreen::Setup(const ID& id, std::string templateName, const Data& data)
{
    Id_ = id;
    TemplateName_ = std::move(templateName);
    Data_ = data;

    // The screen's own raycaster is a fallback, used only when none are listed.
    if (Raycaster* own = Object().Get<Raycaster>(); own && GraphicRaycasters_.empty())
        GraphicRaycasters_.emplace_back(own);
    // Added here and not in `OnPush`, since a cached screen is pushed repeatedly and each push
    // would add another listener.
    for (const Ref<Button>& button : CloseButtons_)
        Quorrel::ButtonExt::AddOnClickListener(button, [this] { OnCloseButton(); });
    if (ScreenHost::IsOffered())
        ThemeUpdaters_ = ScreenHost::Current().FindThemeRoots(Object());
    // Last, so that an override finds the id, the data and the theme roots in place.
    OnSetup();
}

void UIScreen::OnFocus(const OtherScreen&)
{
    SetInputEnabled(true);
}

void UIScreen::OnFocusLost(const OtherScreen&)
{
    SetInputEnabled(false);
}

void UIScreen::OnCloseButton()
{
    // A second press would queue a second pop of the same id, which could close another instance.
    // `PushFinished` clears the flag for the next push.
    if (CloseButtonTriggered_ || !PushFinished_)
        return;
    CloseButtonTriggered_ = true;
    UIManager::Instance().QueuePopTo(Id_);
}

void UIScreen::OnRefresh()
{
    const auto theme = ScreenHost::IsOffered() ? ScreenHost::Current().CurrentTheme() : std::nullopt;
    // An empty `CurrentTheme_` means that none has been applied yet, so the first refresh goes
    // through whatever the theme is called.
    if (!theme || (!CurrentTheme_.empty() && CurrentTheme_ == *theme))
        return;
    CurrentTheme_ = *theme;
    for (const Ref<Component>& root : ThemeUpdaters_) {
        if (root)
            ScreenHost::Current().ApplyTheme(*root);
    }
}

void UIScreen::PlayAnimator(bool push)
{
    // A push sets the bool to true and a pop to false; `InvertFlag` swaps the two.
    if (Animator)
        Animator->SetBool(AnimatorBoolParam, push != InvertFlag);
}

float UIScreen::PlayAnimation(bool push)
{
    float longest = 0;
    for (const auto& helper : AnimationHelper) {
        helper->PlayClip(push ? animationPushIndex : animationPopIndex);
        // The clips run side by side, so lengths of 0.3 and 0.5 give 0.5. The length is read after
        // `PlayClip`, when the new clip is the current one.
        longest = std::max(longest, helper->GetCurrentClipLength());
    }
    return longest;
}

void UIScreen::PushFinished()
{
    // Reset at the start, as a cached screen still has the flags of its last showing.
    CloseButtonTriggered_ = false;
    PushFinished_ = false;
    if (auto* store = ObservedStore())
        store->RegisterObserver(this);
    AfterAnimation(true, [this] {
        // The manager hears first, so its callback and even the next request may have run before
        // `OnPushFinished`.
        onPushFinished.Raise(*this);
        OnPushFinished();
    });
}

void UIScreen::PopFinished()
{
    PopFinished_ = false;
    // Before the animation, so a screen on its way out no longer follows the store.
    if (auto* store = ObservedStore())
        store->UnregisterObserver(this);
    AfterAnimation(false, [this] { OnPopFinished(); });
}

void UIScreen::OnPushFinished()
{
    CallDelayed(*this, Delay_, [this] { PushFinished_ = true; });
}

void UIScreen::OnPopFinished()
{
    onPopFinished.Raise(*this);
    CallDelayed(*this, Delay_, [this] { PopFinished_ = true; });
}

bool UIScreen::HasDelayAnim() const
{
    if (AnimationType == UI::AnimationType::Animator)
        return Animator && !AnimatorBoolParam.empty();
    // Both indices must be set. With a push index of 0 and a pop index of -1, neither direction is
    // animated.
    return AnimationType == UI::AnimationType::Animation && !AnimationHelper.empty() && animationPushIndex >= 0 &&
           animationPopIndex >= 0;
}

void UIScreen::AfterAnimation(bool push, std::function<void()> onFinish)
{
    if (HasDelayAnim())
        RunRoutine(DelayFinishedRoutine(push, std::move(onFinish)));
    else
        onFinish();
}

// `onFinish` is taken by value because the routine outlives its caller; a reference would dangle
// after the first wait.
Routine UIScreen::DelayFinishedRoutine(bool push, std::function<void()> onFinish)
{
    if (AnimationType == UI::AnimationType::Animation) {
        const float length = PlayAnimation(push);
        co_await NextFrame{};
        co_await Seconds{length};
    } else if (AnimationType == UI::AnimationType::Animator) {
        PlayAnimator(push);
        // The animator changes state in a late step, and a request made between frames has missed this frame's.
        co_await NextFrame{};
        co_await EndOfFrame{};
        // Checked again, since the animator may have gone during the waits.
        if (Animator)
            co_await Seconds{Animator->StateLength()};
    }
    onFinish();
}

void UIScreen::SetInputEnabled(bool enabled)
{
    for (const Ref<Raycaster>& raycaster : GraphicRaycasters_) {
        if (raycaster)
            raycaster->SetEnabled(enabled);
    }
}

void EmptyScreen::OnPush(const Data&)
{
    // The theme goes on before the manager can hear that the push is over.
    OnRefresh();
    PushFinished();
}

} // namespace Brevanto::Sudoku::UI
