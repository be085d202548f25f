// Web requests. HTTPS certificates are always checked, and plain HTTP is taken for this machine's own addresses only.

#pragma once

#include "engine/core/service.h"

#include <chrono>
#include <functional>
#include <map>
#include <stop_token>
#include <string>

namespace Platform {

using HttpHeaders = std::map<std::string, std::string>;

enum class HttpVerb { Get, Post };

struct HttpRequest {
    HttpVerb Verb = HttpVerb::Get;
    std::string Url;
    HttpHeaders Headers;
    /// Sent as it stands, with a POST only.
    std::string Body;
    /// For the whole exchange, in real time.
    std::chrono::milliseconds Timeout{30'000};
    /// Headers may hold credentials, so a request with headers or a pin follows redirects within its origin only.
    bool FollowRedirects = true;
    /// When set, nothing is sent unless the server's certificate is valid and also bears this key: a DER-encoded RSA
    /// public key (modulus and exponent) in hexadecimal.
    std::string PinnedKey;
};

struct HttpResponse {
    /// 0 when no whole answer came.
    int Status = 0;
    std::string Body;
    HttpHeaders Headers;
    /// Why the status is 0.
    std::string Error;

    bool IsSuccess() const { return Status >= 200 && Status < 300; }
};

class Http : public Service<Http> {
public:
    /// Returns at once. `onDone` runs once, at the start of a later frame, unless the app quits first.
    virtual void Send(HttpRequest request, std::function<void(HttpResponse)> onDone) = 0;

    /// For worker threads. A request to stop ends the exchange at once, with status 0.
    virtual HttpResponse SendBlocking(const HttpRequest& request, std::stop_token stop) = 0;

    /// Blocks until every exchange begun by `Send` has ended, so that the next frame delivers them all. This is how a
    /// host on a virtual clock stays in step with a real server.
    virtual void FinishExchanges() = 0;
};

} // namespace Platform
