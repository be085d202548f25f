/*
 * Builds the support mail and opens the maker's links through the platform layer. Addresses are
 * read from the settings at each call, so a changed setting takes effect at the next one.
 */
#include "foundation/essentials/utilities/contact.h"

#include "foundation/essentials/email_helper.h"
#include "platform/device_info.h"
#include "platform/links.h"
#include "platform/settings.h"

#include <fmt/format.h>

namespace Brevanto::Utilities {

std::string SupportAddress()
{
    return Platform::Settings::Current().Text("support_email");
}

// The mail is read by support, so it is in their language and not the player's.
void ContactUs(std::string_view appName, std::string_view language)
{
    const std::string_view platform = Platform::DeviceInfo::PlatformName;
    const std::string version = Platform::DeviceInfo::Current().AppVersion();
    // For an app "Demo" at version 1.2 the subject starts with "[Demo] Platform:" and ends with
    // "Version: 1.2".
    const std::string subject = fmt::format("[{}] Platform:{} - Version: {}", appName, platform, version);
    const std::string body = fmt::format("Some information to help us get to your issue:\n"
                                         " \n"
                                         " Game Language: {}\n"
                                         " Platform: {}\n"
                                         " App Version: {}",
                                         language, platform, version);
    // MailLink gets the plain subject and body, line breaks included; nothing is escaped here.
    Platform::Links::Current().Open(Quorrel::Essentials::EmailHelper::MailLink(SupportAddress(), subject, body));
}

void PrivacyPolicy()
{
    const std::string address = Platform::Settings::Current().Text("privacy_policy_url");
    // An unset address reads as empty, which selects the shipped page, so there is a policy to
    // open without any configuration.
    if (address.empty())
        Platform::Links::Current().OpenShippedPage("pages/privacy.html");
    else
        Platform::Links::Current().Open(address);
}

} // namespace Brevanto::Utilities
