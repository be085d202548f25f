/*
 * Passes links on to Launch, checking the scheme of those that callers supply.
 */
#include "platform/links.h"

#include "engine/core/log.h"
#include "engine/data/content.h"
#include "engine/data/encoding.h"
#include "engine/data/strings.h"

namespace Platform {

void Links::Open(const std::string& url)
{
    // Lower case serves the comparison only; the link is launched as written.
    const std::string lower = AsciiLower(url);
    if (lower.starts_with("https://") || lower.starts_with("http://") || lower.starts_with("mailto:"))
        Launch(url);
    else if (!url.empty())
        LogNotice("Not opened, because it is no web or mail link: \"" + url + "\"");
}

void Links::OpenShippedPage(std::string_view file)
{
    // Encoding also turns slashes into %2F, so they are put back: "/a b" ends as "/a%20b".
    Launch("file://" + ReplaceAll(PercentEncode(ContentPath(file).string()), "%2F", "/"));
}

} // namespace Platform
