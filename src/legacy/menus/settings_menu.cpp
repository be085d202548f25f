/*
 * Runs the settings panel: its tabs, the contact mail and the request to rate the game. OnStart
 * sets the first tab's content, and each beginning move selects that tab again. ContactUs gathers
 * version, platform and hardware into a mail link and has the platform open it. SmartEscapeURL
 * stands apart and works on the given text alone.
 */
#include "legacy/menus/settings_menu.h"

#include "engine/data/encoding.h"
#include "engine/data/strings.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/essentials/email_helper.h"
#include "foundation/essentials/utilities/contact.h"
#include "legacy/common/named_calls.h"
#include "platform/device_info.h"
#include "platform/links.h"

#include <fmt/format.h>

namespace Brevanto::Sudoku::Legacy {

REGISTER_COMPONENT(SettingsMenu);

void SettingsMenu::Describe(Fields& fields)
{
    MenuPanel::Describe(fields);
    fields("_SettingsTabButton", SettingsTabButton_);
    fields("_SettingsRoot", SettingsRoot_)("_HowToRoot", HowToRoot_)("_AboutRoot", AboutRoot_);
}

bool SettingsMenu::OnCall(std::string_view name, std::string_view argument)
{
    return MenuPanel::OnCall(name, argument) ||
           CallByName(*this, name, {{"ContactUs", &SettingsMenu::ContactUs}, {"RateUs", &SettingsMenu::RateUs}});
}

void SettingsMenu::OnStart()
{
    MenuPanel::OnStart();
    // Exactly one of the three roots starts active, matching the tab that Refresh selects.
    SettingsRoot_->SetActive(true);
    HowToRoot_->SetActive(false);
    AboutRoot_->SetActive(false);
}

void SettingsMenu::Refresh(const IFluxEvent* event)
{
    MenuPanel::Refresh(event);
    if (EventAs<BeginMenuTransitionEvent>(event))
        SettingsTabButton_->SetActive(true);
}

// The mail is read by support, so it is in their language and not the player's.
void SettingsMenu::ContactUs()
{
    using Platform::DeviceInfo;
    const std::string version = DeviceInfo::Current().AppVersion();
    const std::string subject =
        fmt::format("[{}] Platform:{} - Version: {}", DeviceInfo::ProductName, DeviceInfo::PlatformName, version);
    const std::string body =
        fmt::format("Some information to help us get to your issue:\nPlatform: {}\nApp Version: {}\nSystem Info: {}",
                    DeviceInfo::PlatformName, version, SystemInfo());
    // Logged before the link is opened, so the count tells how often contact was asked for, not
    // how many mails were sent.
    Analytics::AnalyticsManager::Instance().LogContactUs();
    Platform::Links::Current().Open(
        Quorrel::Essentials::EmailHelper::MailLink(Brevanto::Utilities::SupportAddress(), subject, body));
}

std::string SettingsMenu::SystemInfo()
{
    const Platform::Hardware device = Platform::DeviceInfo::Current().Describe();
    // The leading newlines set the report apart from the lines that ContactUs puts before it.
    return fmt::format(
        "\n\n\n\nSystem Info:\r\nDevice Model: {}\nDevice Name: {}\nOS: {}\nMemory Size: {}\nGraphics: {}\n",
        device.Model, device.Name, device.OperatingSystem, device.MemoryMegabytes, device.GraphicsName);
}

// Encodes each key and value on its own, so the separators between them survive: "x?a b=c d&e"
// becomes "x?a%20b=c%20d&e". It expects raw text, since an escape already present would have its
// percent sign encoded again. A link without a question mark comes back unchanged.
std::string SettingsMenu::SmartEscapeURL(std::string_view url)
{
    const size_t mark = url.find('?');
    if (mark == std::string_view::npos)
        return std::string(url);

    std::vector<std::string> pieces = Split(url.substr(mark + 1), '&');
    for (std::string& piece : pieces) {
        // Only the first equals sign separates key from value. In "a=b=c" the key is "a" and the
        // value "b=c", whose own sign is encoded.
        const size_t equals = piece.find('=');
        // The value is taken before piece is overwritten with its key. A piece without an equals
        // sign is all key and gains no sign, while "a=" keeps its empty value.
        const std::string value = equals == std::string::npos ? "" : "=" + PercentEncode(piece.substr(equals + 1));
        piece = PercentEncode(piece.substr(0, equals)).append(value);
    }
    return std::string(url.substr(0, mark + 1)) + Join(pieces, "&");
}

} // namespace Brevanto::Sudoku::Legacy
