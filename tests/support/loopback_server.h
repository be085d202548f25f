// A real web server on this machine, for tests of whatever speaks HTTP.

#pragma once

#include "platform/http.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct ServedRequest {
    std::string Method;
    /// With its query.
    std::string Path;
    Platform::HttpHeaders Headers;
    std::string Body;

    /// Empty when there is none.
    std::string Header(const std::string& name) const;
};

struct ServedAnswer {
    int Status = 200;
    std::string Body;
    Platform::HttpHeaders Headers;
    /// Cut short when the server ends.
    std::chrono::milliseconds Delay{0};
    /// Hangs up halfway through the body.
    bool Truncated = false;

    static ServedAnswer Never() { return {.Delay = std::chrono::hours(1)}; }
};

class LoopbackServer {
public:
    enum class Scheme { Http, Https };

    /// Runs on the server's threads, one call at a time.
    using Handler = std::function<ServedAnswer(const ServedRequest&)>;

    /// Serves on a free port. For HTTPS it makes a self-signed certificate for 127.0.0.1.
    explicit LoopbackServer(Handler handler, Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT" and the path.
    std::string Url(const std::string& path = {}) const;

    /// All that arrived, in order.
    std::vector<ServedRequest> Requests() const;

    /// PEM. A `Platform::QtHttp` made with it trusts this server.
    const std::string& Certificate() const;
    /// In the form of `HttpRequest::PinnedKey`.
    const std::string& PublicKey() const;

private:
    struct State;
    std::unique_ptr<State> State_;
};
