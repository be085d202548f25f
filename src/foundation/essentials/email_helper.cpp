/*
 * Builds a mail link and opens it through the platform, once recipient, subject and body have been
 * checked in that order; the first empty one is logged.
 */
#include "foundation/essentials/email_helper.h"

#include "engine/core/log.h"
#include "engine/data/encoding.h"
#include "engine/data/strings.h"
#include "platform/links.h"

namespace Quorrel::Essentials::EmailHelper {

std::string MailLink(std::string_view email, std::string_view subject, std::string_view body)
{
    // Only the address gets its "@" back. A "%40" typed by hand has become "%2540" by then and is
    // left alone.
    return "mailto:" + ReplaceAll(PercentEncode(email), "%40", "@") + "?subject=" + PercentEncode(subject) +
           "&body=" + PercentEncode(body);
}

void SendEmail(std::string_view email, std::string_view subject, std::string_view body)
{
    if (email.empty())
        LogError("[Email Helper] Missing email recipient.");
    else if (subject.empty())
        LogError("[Email Helper] Missing email subject.");
    else if (body.empty())
        LogError("[Email Helper] Missing email body.");
    else
        Platform::Links::Current().Open(MailLink(email, subject, body));
}

} // namespace Quorrel::Essentials::EmailHelper
