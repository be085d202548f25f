// The client of the radio API. Its settings are "radio_api_host", "radio_api_token" and "radio_pinned_key".

#pragma once

#include "engine/data/json.h"
#include "platform/http.h"
#include "services/radio/radio_data.h"
#include "services/radio/rest_result.h"

#include <functional>
#include <stop_token>
#include <string>

namespace Quorrel::Tavlo {

/// It is made on the main thread and called on workers: a call blocks until it has its answer or is asked to stop, and
/// never throws. The token goes only to a server whose certificate is valid and bears the pinned key, so with no pin
/// nothing is sent.
class RadioService {
public:
    static constexpr char CodeName[] = "appkit_plugin";

    RadioService();

    RESTResult<RadioListData> GetRadiosIncountry(std::string_view countryCode, std::stop_token stop = {}) const;

    /// Characters that may not stand in an address are escaped.
    template <typename T>
    RESTResult<T> DoHttpGet(std::string url, std::stop_token stop = {}) const
    {
        RESTResult<T> result;
        result.Error = Get(std::move(url), stop, [&](std::string_view body) { result.DATA = FromJson<T>(body); });
        return result;
    }

private:
    RestError Get(std::string url, const std::stop_token& stop,
                  const std::function<void(std::string_view body)>& parse) const;

    Platform::Http& Http_;
    std::string Host_;
    /// What every request has in common.
    Platform::HttpRequest Defaults_;
};

} // namespace Quorrel::Tavlo
