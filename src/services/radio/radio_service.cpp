/*
 * Builds the station request and runs it as a blocking call that reports failures as values. The
 * constructor reads the settings into a request template, and each call copies that template and
 * adds its address. `DoHttpGet` passes `Get` a parser that fills the result, so a bad body and a
 * failed connection end up in the same kind of error.
 */
#include "services/radio/radio_service.h"

#include "engine/data/encoding.h"
#include "platform/settings.h"
#include "services/radio/http_status.h"

#include <fmt/format.h>

namespace Quorrel::Tavlo {
namespace {

constexpr char QUERY_COUNTRY_RADIOS[] = "https://{}/api/v2/appkit/radio-stations?app_codename={}&country_code={}";

RestError HttpError(const std::string& reason, std::string code = {})
{
    return {.HasError = true, .Message = "http error: " + reason, .ErrorCode = std::move(code)};
}

} // namespace

RadioService::RadioService() : Http_(Platform::Http::Current())
{
    const Platform::Settings& settings = Platform::Settings::Current();
    Host_ = settings.Text("radio_api_host");
    Defaults_.Headers["Authorization"] = "Token " + settings.Text("radio_api_token");
    Defaults_.Timeout = std::chrono::seconds(30);
    Defaults_.PinnedKey = settings.Text("radio_pinned_key");
}

RESTResult<RadioListData> RadioService::GetRadiosIncountry(std::string_view countryCode, std::stop_token stop) const
{
    if (Host_.empty())
        return {.Error = HttpError("no radio host is set")};
    // Escaping keeps a code with characters such as `&` from adding parameters to the query.
    return DoHttpGet<RadioListData>(fmt::format(QUERY_COUNTRY_RADIOS, Host_, CodeName, PercentEncode(countryCode)),
                                    std::move(stop));
}

RestError RadioService::Get(std::string url, const std::stop_token& stop,
                            const std::function<void(std::string_view)>& parse) const
{
    if (Defaults_.PinnedKey.empty())
        return HttpError("no pinned key is set");

    Platform::HttpRequest request = Defaults_;
    request.Url = std::move(url);
    try {
        const Platform::HttpResponse response = Http_.SendBlocking(request, stop);
        if (response.Status == 0)
            return HttpError(response.Error);
        // Only 200 is parsed. A 404 gives the message "http error: NotFound" and the code
        // "NotFound".
        if (response.Status != 200)
            return HttpError(HttpStatusName(response.Status), HttpStatusName(response.Status));
        parse(response.Body);
        return {};
    } catch (const std::exception& failure) {
        // Parse errors land here too. An exception that escaped the worker thread would end the
        // process.
        return HttpError(failure.what());
    }
}

} // namespace Quorrel::Tavlo
