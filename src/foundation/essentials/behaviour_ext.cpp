/*
 * Runs a callback later, as a routine on the given component.
 */
#include "foundation/essentials/behaviour_ext.h"

namespace Quorrel::Essentials::BehaviourExt {
namespace {

// The callback is taken by value because the routine outlives the call that started it.
Routine InternalDelayedInvokeRoutine(std::function<void()> callback, float delay)
{
    if (delay > 0)
        co_await RealSeconds{delay};
    else
        co_await EndOfFrame{};
    if (callback)
        callback();
}

} // namespace

void DelayedInvoke(Component& component, std::function<void()> callback, float delay)
{
    component.StartRoutine(InternalDelayedInvokeRoutine(std::move(callback), delay));
}

} // namespace Quorrel::Essentials::BehaviourExt
