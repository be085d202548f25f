// One call to the games API: what it declares, what it carries and what came back.

#pragma once

#include "engine/data/json.h"
#include "platform/http.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quorrel::GameServices {

/// The credentials that a request needs, as flags. A higher one is obtained with the help of those below it.
enum class TokenType : int32_t { NONE = 0, DEVICE = 1, SESSION = 2, USER = 4, REFRESH = 8 };

constexpr TokenType operator|(TokenType a, TokenType b)
{
    return static_cast<TokenType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

constexpr bool Includes(TokenType flags, TokenType flag)
{
    return (flags | flag) == flags;
}

enum class ServiceState { Waiting, Processing, Complete };
enum class HttpMethod { GET, POST };

class IServiceRequest {
public:
    virtual ~IServiceRequest() = default;

    virtual GameServices::TokenType TokenType() const = 0;
    virtual GameServices::HttpMethod HttpMethod() const = 0;
    /// How many failed authorisation steps the request survives.
    virtual int32_t MaximumTimeoutRetries() const = 0;
    /// In milliseconds.
    virtual int32_t Timeout() const = 0;
    /// Empty while no host is set.
    virtual std::string URL() const = 0;
    virtual std::string GetJson() const = 0;
    virtual void AddCustomHeaders() = 0;

    GameServices::ServiceState ServiceState = GameServices::ServiceState::Waiting;
    /// A request that comes with its own, even an empty set, gets none of the client's default headers.
    std::optional<Platform::HttpHeaders> Headers;

    /// 0 when no answer came.
    int32_t ResponseCode = 0;
    std::string ResponseBody;
    Platform::HttpHeaders ResponseHeaders;
    bool Successful = false;
};

/// What is the same for every request of a kind.
struct Endpoint {
    std::string_view Path;
    TokenType Tokens = TokenType::SESSION | TokenType::USER;
    HttpMethod Method = HttpMethod::POST;
    int32_t Timeout = 5000;
    int32_t MaximumTimeoutRetries = 0;
};

class BaseServiceRequest : public IServiceRequest {
public:
    GameServices::TokenType TokenType() const override { return Endpoint_.Tokens; }
    GameServices::HttpMethod HttpMethod() const override { return Endpoint_.Method; }
    int32_t MaximumTimeoutRetries() const override { return Endpoint_.MaximumTimeoutRetries; }
    int32_t Timeout() const override { return Endpoint_.Timeout; }
    std::string URL() const override;
    std::string GetJson() const override { return DataJson_; }
    void AddCustomHeaders() override {}

    /// Of the text as ASCII, in lower-case hexadecimal.
    static std::string CreateMD5(std::string_view input);

protected:
    explicit BaseServiceRequest(const Endpoint& endpoint, std::string dataJson = {})
        : Endpoint_(endpoint), DataJson_(std::move(dataJson))
    {
    }

private:
    Endpoint Endpoint_;
    std::string DataJson_;
};

/// Base of a body record, whose text form is its JSON.
template <typename Data>
struct BaseData {
    std::string ToString() { return ToJson(static_cast<Data&>(*this)); }
};

/// Each character outside ASCII becomes "?", as the server does before it hashes.
std::string ToAscii(std::string_view utf8);

} // namespace Quorrel::GameServices
