// Mail links.

#pragma once

#include <string>
#include <string_view>

namespace Quorrel::Essentials::EmailHelper {

/// Every "mailto:" link of the app is built here. Each part is percent-encoded, so that no text can cut the mail short
/// or add a recipient or an attachment to it.
std::string MailLink(std::string_view email, std::string_view subject, std::string_view body);

/// Opens the player's mail program; logs an error instead when a part is empty.
void SendEmail(std::string_view email, std::string_view subject, std::string_view body);

} // namespace Quorrel::Essentials::EmailHelper
