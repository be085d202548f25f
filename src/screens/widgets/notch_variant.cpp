/*
 * Shows its container only on a device with a notch, and there writes the time and the battery
 * level at once and then periodically. `Initialize` may be called repeatedly: each call refreshes
 * the values, while the periodic routine is started only when none is running.
 */
#include "screens/widgets/notch_variant.h"

#include "engine/data/format.h"
#include "engine/routines/scheduler.h"
#include "foundation/essentials/utilities.h"
#include "platform/clock.h"
#include "platform/device_info.h"
#include "platform/locale.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(NotchVariant);

namespace {

constexpr float RefreshPeriod = 60;

} // namespace

void NotchVariant::Describe(Fields& fields)
{
    fields("Container", Container)("TimeText", TimeText);
    fields("BatteryText", BatteryText)("BatteryFill", BatteryFill)("BatteryContainer", BatteryContainer);
}

void NotchVariant::Initialize()
{
    const bool hasNotch = Utilities::HasNotch();
    SetActive(Container, hasNotch);
    if (!hasNotch)
        return;
    UpdateUIElements();
    // Without this test, each further call would add one more routine that does the same work.
    if (!Refresh_.IsRunning())
        Refresh_ = CallPeriodically(*this, RefreshPeriod, [this] { UpdateUIElements(); });
}

void NotchVariant::UpdateUIElements()
{
    if (TimeText)
        TimeText->SetText(Platform::CurrentCulture().FormatDate(Platform::Clock::Current().Now(), "HH:mm"));

    // A negative level hides the battery parts and ends the update; the time has been written by
    // then.
    const float level = Platform::DeviceInfo::Current().BatteryLevel();
    SetActive(BatteryText, level >= 0);
    SetActive(BatteryContainer, level >= 0);
    if (level < 0)
        return;
    // A level of 0.5 gives "50", with no percent sign.
    if (BatteryText)
        BatteryText->SetText(Format("{0:0.##}", level * 100));
    if (BatteryFill)
        BatteryFill->SetFillAmount(level);
}

} // namespace Brevanto::Sudoku::UI
