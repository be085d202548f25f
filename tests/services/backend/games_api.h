// A games API on this machine that issues credentials and takes no others.

#pragma once

#include "engine/data/encoding.h"
#include "engine/data/json.h"
#include "platform/common/qt_http.h"
#include "platform/hashes.h"
#include "support/loopback_server.h"

#include <fmt/format.h>

/// Over HTTPS, with a certificate that the client trusts for as long as this lives. Change it only between exchanges.
class GamesApi {
public:
    static constexpr const char* SecretKey = "the-secret-key";

    /// The last word of the path of each request since the last such call.
    std::string TakeCalls() { return fmt::format("{}", fmt::join(std::exchange(Calls_, {}), " ")); }

    /// By the last word of the path: what to answer in place of the proper answer.
    std::map<std::string, ServedAnswer> Overrides;

    // The credentials in force.
    std::string Device = "none";
    std::string Session = "none";
    std::string User = "none";
    std::string Refresh = "none";

private:
    ServedAnswer Answer(const ServedRequest& request)
    {
        const std::string path = request.Path.substr(0, request.Path.find_last_not_of('/') + 1);
        const std::string call = Calls_.emplace_back(path.substr(path.rfind('/') + 1));
        if (Overrides.contains(call))
            return Overrides.at(call);

        const ServedAnswer refusal{.Status = 401};
        if (call == "registerdevice")
            return Register();
        if (call == "startsession")
            return request.Header("X-AUTH-TOKEN") == Device ? StartSession() : refusal;
        if (request.Header("X-AUTH-TOKEN") != Session)
            return refusal;
        if (call == "getanon")
            return LogIn();
        if (call != "verifynickname" && request.Header("X-USER-AUTH-TOKEN") != User)
            return refusal;
        if (call == "refreshauth")
            return Json::Parse(request.Body)["refresh_token"] == Json(Refresh) ? LogIn() : refusal;
        return {.Body = "{}"};
    }

    ServedAnswer Register()
    {
        Installation_ = NewName("installation");
        Device = Sign("iid=" + Installation_);
        return {.Body = Json::Object({{"InstallationID", Installation_}, {"SecretKey", SecretKey}}).Dump()};
    }

    ServedAnswer StartSession()
    {
        const std::string id = NewName("session");
        Session = Sign("iid=" + Installation_ + ";sid=" + id);
        return {.Body = Json::Object({{"SessionID", id}, {"ValidForSec", 7200}}).Dump()};
    }

    ServedAnswer LogIn()
    {
        User = NewName("user");
        Refresh = NewName("refresh");
        const Json login = Json::Object({{"token", User},
                                         {"expires_in", "3600"},
                                         {"refresh_token", Refresh},
                                         {"refresh_token_expires_in", "86400"}});
        return {.Body = login.Dump()};
    }

    std::string NewName(std::string_view kind) { return fmt::format("{}-{}", kind, ++Issued_); }
    std::string Sign(const std::string& claims)
    {
        return "BV_V1 " + ToBase64(ToHex(Hashes_.HmacSha1(SecretKey, claims)));
    }

    const Platform::Hashes& Hashes_ = Platform::Hashes::Current();
    std::vector<std::string> Calls_;
    std::string Installation_;
    int Issued_ = 0;

public:
    /// Last, so that it has stopped before the rest is destroyed.
    LoopbackServer Server{std::bind_front(&GamesApi::Answer, this), LoopbackServer::Scheme::Https};
    const Platform::QtHttp Trusting{Server.Certificate()};
};
