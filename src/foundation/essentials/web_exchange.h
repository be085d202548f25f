// A web request that a routine can wait for:
//
//     const WebExchange exchange({.Url = url});
//     co_await exchange;
//     Use(exchange.Response());

#pragma once

#include "platform/http.h"

#include <memory>
#include <optional>

namespace Quorrel::Essentials {

/// Starts as it is made. It may be destroyed before the answer comes.
class WebExchange {
public:
    explicit WebExchange(Platform::HttpRequest request)
    {
        Platform::Http::Current().Send(
            std::move(request), [slot = Response_](Platform::HttpResponse response) { *slot = std::move(response); });
    }

    bool IsDone() const { return Response_->has_value(); }
    const Platform::HttpResponse& Response() const { return Response_->value(); }

private:
    using Slot = std::optional<Platform::HttpResponse>;

    std::shared_ptr<Slot> Response_ = std::make_shared<Slot>();
};

} // namespace Quorrel::Essentials
