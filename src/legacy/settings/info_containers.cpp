/*
 * Registers two settings tabs and, on start, writes the app's version as literal text into the
 * label of the first.
 */
#include "legacy/settings/info_containers.h"

#include "foundation/localization/localized_text.h"
#include "platform/device_info.h"

namespace Brevanto::Sudoku::Legacy {

REGISTER_COMPONENT(AboutContainer);
REGISTER_COMPONENT(HowToPlayContainer);

void AboutContainer::OnStart()
{
    SetLocalizedTextLiteral(VersionLabel_, Platform::DeviceInfo::Current().AppVersion(), FontKeyEnum::NORMAL);
}

} // namespace Brevanto::Sudoku::Legacy
