// The base of every screen of the stack.

#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "foundation/essentials/animation_helper.h"
#include "foundation/essentials/flux/base_scene_observer.h"
#include "foundation/screens/screen_data.h"
#include "foundation/screens/screen_ids.h"

#include <string>
#include <vector>

namespace Brevanto::Sudoku::UI {

using Quorrel::Essentials::Flux::IFluxEvent;

/// `Animation` plays the clips of the screen's helpers; `Animator` sets a bool of its animator.
enum class AnimationType { None, Animation, Animator };
NAME_ENUM(AnimationType, None, Animation, Animator)

/// The manager takes a screen through `OnSetup` (once, even when it is cached and pushed again), `OnPush`, changes of
/// focus, and `OnPop`. Between `PushFinished` and `PopFinished` it observes the store.
///
/// Its object carries a `Canvas` and a `Raycaster`. The raycaster is switched with the focus unless
/// `_GraphicRaycasters` lists others.
class UIScreen : public Quorrel::Essentials::Flux::BaseSceneObserver {
public:
    using ID = ScreenID;
    using Data = ScreenData;
    using ScreenDelegate = Signal<UIScreen&>;

    /// The stack may hold several screens with this id.
    bool MultipleInstances = false;
    /// After its pop it is hidden and kept for the next push, rather than destroyed.
    bool KeepCached = false;
    /// It is drawn at `OverrideSortValue`, rather than in the order of the stack.
    bool OverrideManagedSorting = false;
    int OverrideSortValue = 0;

    /// Raised once the push or the pop, with its animation, is over.
    ScreenDelegate onPushFinished;
    ScreenDelegate onPopFinished;

    void Describe(Fields& fields) override;

    const ID& id() const { return Id_; }
    const std::string& TemplateName() const { return TemplateName_; }

    void Setup(const ID& id, std::string templateName, const Data& data);

    /// An override ends with `PushFinished`, at once or later: the manager waits for it.
    virtual void OnPush(const Data& data) = 0;
    /// An override ends with `PopFinished`, at once or later.
    virtual void OnPop() = 0;

    /// Input on and off; overrides call these. `oldScreen` is the other screen of the change.
    virtual void OnFocus(const OtherScreen& oldScreen);
    virtual void OnFocusLost(const OtherScreen& oldScreen);

    /// The loading screen covers this screen's push or pop. One that finishes within `OnPush` or `OnPop` is not told.
    virtual void OnLoadingFocus() {}
    /// The loading screen that covered it is dismissed. With no push animation this comes before `OnFocus`.
    virtual void OnLoadingFocusLost() {}

    /// Whether the loading screen may bring the banner back as it uncovers this screen.
    virtual bool AllowsBanner() const { return true; }

    virtual void OnCloseButton();
    /// Applies the current theme, unless that is the one it applied last.
    virtual void OnRefresh();
    void Refresh(const IFluxEvent*) override {}

    void PlayAnimator(bool push);
    /// Answers the length of the longest clip, in seconds.
    float PlayAnimation(bool push);

protected:
    virtual void OnSetup() = 0;

    virtual void PushFinished();
    virtual void PopFinished();
    virtual void OnPushFinished();
    /// An override calls this, or the manager never learns that the pop is over.
    virtual void OnPopFinished();
    /// Whether a push and a pop wait for an animation.
    virtual bool HasDelayAnim() const;

    /// The bag of the first push.
    Data Data_;
    std::vector<Ref<Raycaster>> GraphicRaycasters_;
    std::vector<Ref<Button>> CloseButtons_;

    UI::AnimationType AnimationType = UI::AnimationType::None;
    Ref<Engine::Animator> Animator;
    std::string AnimatorBoolParam;
    bool InvertFlag = false;
    std::vector<Ref<Quorrel::AnimationHelper>> AnimationHelper;
    int animationPushIndex = -1;
    int animationPopIndex = -1;

    /// Seconds from the end of a push or a pop until its flag is set.
    float Delay_ = 0.1f;
    bool CloseButtonTriggered_ = false;
    /// Close presses count only while this holds.
    bool PushFinished_ = false;
    bool PopFinished_ = false;

private:
    /// Calls back at once when there is no animation to wait for.
    void AfterAnimation(bool push, std::function<void()> onFinish);
    Routine DelayFinishedRoutine(bool push, std::function<void()> onFinish);
    void SetInputEnabled(bool enabled);

    ID Id_{""};
    std::string TemplateName_;
    std::vector<Ref<Component>> ThemeUpdaters_;
    std::string CurrentTheme_;
};

/// A screen with nothing of its own to do.
class EmptyScreen final : public UIScreen {
public:
    void OnPush(const Data& data) override;
    void OnPop() override { PopFinished(); }

private:
    void OnSetup() override {}
};

} // namespace Brevanto::Sudoku::UI
