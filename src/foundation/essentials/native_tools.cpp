/*
 * Puts the platform's language, country and device values into the forms the game uses, and passes
 * store links on to the platform.
 */
#include "foundation/essentials/native_tools.h"

#include "engine/data/strings.h"
#include "platform/device_info.h"
#include "platform/links.h"
#include "platform/locale.h"

namespace NativeTools {

std::string GetLanguageCode()
{
    // Lowering comes first so that "IW" also matches the test below and becomes "he".
    const std::string code = AsciiLower(Platform::Locale::Current().LanguageCode());
    if (code == "iw")
        return "he";
    return code == "in" ? "id" : code;
}

std::string GetCountryCode()
{
    return AsciiLower(Platform::Locale::Current().CountryCode());
}

std::string GetUDIDCode()
{
    return Platform::DeviceInfo::Current().DeviceId();
}

void OpenAppRater(const std::string& appID)
{
    Platform::Links::Current().Open(appID);
}

} // namespace NativeTools
