/*
 * Routes button clicks through one shared flag, which GuardedCall sets before the callback and
 * releases later.
 */
#include "foundation/essentials/button_ext.h"

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/routines/scheduler.h"

namespace Quorrel::ButtonExt {

namespace {

struct ClickGuard {
    bool Clicked = false;
};

void GuardedCall(const std::function<void()>& callback)
{
    // A dropped press returns before the release is scheduled, so it does not lengthen the guard.
    if (std::exchange(Static<ClickGuard>().Clicked, true))
        return;
    // Were a failing callback to skip the release, no button would ever answer again.
    if (callback)
        RunGuarded(callback);
    CallDelayed(GuardTime, [] { Static<ClickGuard>().Clicked = false; });
}

} // namespace

void AddOnClickListener(const Ref<Button>& button, std::function<void()> callback, bool clearFirst)
{
    if (!button)
        return;
    // Clearing has to come before connecting, or the new listener would be removed too.
    if (clearFirst)
        button->OnClick.DisconnectAll();
    button->OnClick.Connect(*button, [callback = std::move(callback)] { GuardedCall(callback); });
    if (ButtonSounds* sounds = button->Object().Get<ButtonSounds>())
        sounds->AddPlayEvents();
}

} // namespace Quorrel::ButtonExt
