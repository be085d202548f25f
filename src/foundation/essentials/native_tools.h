// The device's language, country and id, in the forms that the game uses.

#pragma once

#include <string>

namespace NativeTools {

/// In lower case, with the withdrawn codes for Hebrew and Indonesian replaced by the present ones.
std::string GetLanguageCode();

/// In lower case.
std::string GetCountryCode();

std::string GetUDIDCode();

/// `appID` is the link to the app's store page.
void OpenAppRater(const std::string& appID);

} // namespace NativeTools
