// Web requests on Qt's network module.

#pragma once

#include "platform/http.h"

#include <atomic>
#include <list>
#include <string>
#include <thread>

namespace Platform {

/// Each exchange has a thread and a connection of its own, so nothing is set up until the first request, and a pin is
/// checked for every one. Needs Qt's application object.
class QtHttp final : public Http {
public:
    /// `authority` is a PEM certificate to trust in place of the system's authorities.
    explicit QtHttp(std::string authority = {}) : Authority_(std::move(authority)) {}

    void Send(HttpRequest request, std::function<void(HttpResponse)> onDone) override;
    HttpResponse SendBlocking(const HttpRequest& request, std::stop_token stop) override;
    void FinishExchanges() override;

private:
    struct Worker {
        std::atomic<bool> Done = false;
        /// Its destructor stops the exchange.
        std::jthread Thread;
    };

    const std::string Authority_;
    std::list<Worker> Workers_;
};

} // namespace Platform
