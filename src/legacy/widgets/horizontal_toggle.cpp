/*
 * Passes a toggle's changes to one stored callback, after switching between two animations to
 * match the new state. The toggle must be bound before OnCreated runs, since that is where its
 * change signal is connected.
 */
#include "legacy/widgets/horizontal_toggle.h"

#include "engine/core/log.h"
#include "engine/data/format.h"

namespace Brevanto::Sudoku::Legacy {

REGISTER_COMPONENT(HorizontalToggle);

void HorizontalToggle::Describe(Fields& fields)
{
    fields("_Toggle", Toggle_)("_ActiveAnimation", ActiveAnimation_)("_InActiveAnimation", InActiveAnimation_);
}

void HorizontalToggle::OnCreated()
{
    Toggle_->OnValueChanged.DisconnectAll();
    Toggle_->OnValueChanged.Connect(*this, &HorizontalToggle::OnValueChanged);
}

void HorizontalToggle::Initialize(bool startState, std::function<void(bool)> onStateChange)
{
    LogInfo(Format("{0} {1}", Object().Name, startState));
    Toggle_->SetOn(startState);
    // Stored after SetOn, so a change signalled during that call does not reach the new callback.
    OnStateChangeCallback_ = std::move(onStateChange);
}

void HorizontalToggle::OnValueChanged(bool newState)
{
    UpdateAnimation();
    if (OnStateChangeCallback_)
        OnStateChangeCallback_(newState);
}

void HorizontalToggle::UpdateAnimation()
{
    const bool on = Toggle_->IsOn();
    (on ? InActiveAnimation_ : ActiveAnimation_)->Pause();
    (on ? ActiveAnimation_ : InActiveAnimation_)->Restart();
}

} // namespace Brevanto::Sudoku::Legacy
