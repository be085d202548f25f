// The links to the maker.

#pragma once

#include <string>
#include <string_view>

namespace Brevanto::Utilities {

/// The setting "support_email". While it is unset, mails open as drafts with no recipient.
std::string SupportAddress();

/// Opens a mail to support that says which version and language the player has.
void ContactUs(std::string_view appName, std::string_view language);

/// Opens the page of the setting "privacy_policy_url", or while that is unset the one that ships with the game.
void PrivacyPolicy();

} // namespace Brevanto::Utilities
