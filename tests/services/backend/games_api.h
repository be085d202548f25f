// A games API on this machine that issues credentials and takes no others.

#pragma once

#include "engine/data/encoding.h"
#include "engine/data/json.h"
#include "platform/common/qt_http.h"
#include "platform/hashes.h"
#include "support/loopback_server.h"

#include <fmt/format.h>

#include <mutex>

/// Over HTTPS, with a certificate that the client trusts for as long as this lives.
class GamesApi {
public:
    static constexpr const char* SecretKey = "the-secret-key";

    /// What the server answers, and the credentials that it takes.
    struct Script {
        /// By the last word of the path: what to answer in place of the proper answer.
        std::map<std::string, ServedAnswer> Overrides;
        std::string Device = "none";
        std::string Session = "none";
        std::string User = "none";
        std::string Refresh = "none";
    };

    /// Holds the server off the script while it lives.
    class LockedScript {
    public:
        explicit LockedScript(GamesApi& api) : Lock_(api.Mutex_), Script_(api.Script_) {}
        Script* operator->() const { return &Script_; }
        Script& operator*() const { return Script_; }

    private:
        std::unique_lock<std::mutex> Lock_;
        Script& Script_;
    };

    /// Change it only between exchanges, and hold it no longer than a statement.
    LockedScript Edit() { return LockedScript(*this); }

    /// The last word of the path of each request since the last such call.
    std::string TakeCalls()
    {
        const std::scoped_lock lock(Mutex_);
        return fmt::format("{}", fmt::join(std::exchange(Calls_, {}), " "));
    }

private:
    ServedAnswer Answer(const ServedRequest& request)
    {
        const std::scoped_lock lock(Mutex_);
        const std::string path = request.Path.substr(0, request.Path.find_last_not_of('/') + 1);
        const std::string call = Calls_.emplace_back(path.substr(path.rfind('/') + 1));
        if (Script_.Overrides.contains(call))
            return Script_.Overrides.at(call);

        const ServedAnswer refusal{.Status = 401};
        if (call == "registerdevice")
            return Register();
        if (call == "startsession")
            return request.Header("X-AUTH-TOKEN") == Script_.Device ? StartSession() : refusal;
        if (request.Header("X-AUTH-TOKEN") != Script_.Session)
            return refusal;
        if (call == "getanon")
            return LogIn();
        if (call != "verifynickname" && request.Header("X-USER-AUTH-TOKEN") != Script_.User)
            return refusal;
        if (call == "refreshauth")
            return Json::Parse(request.Body)["refresh_token"] == Json(Script_.Refresh) ? LogIn() : refusal;
        return {.Body = "{}"};
    }

    ServedAnswer Register()
    {
        Installation_ = NewName("installation");
        Script_.Device = Sign("iid=" + Installation_);
        return {.Body = Json::Object({{"InstallationID", Installation_}, {"SecretKey", SecretKey}}).Dump()};
    }

    ServedAnswer StartSession()
    {
        const std::string id = NewName("session");
        Script_.Session = Sign("iid=" + Installation_ + ";sid=" + id);
        return {.Body = Json::Object({{"SessionID", id}, {"ValidForSec", 7200}}).Dump()};
    }

    ServedAnswer LogIn()
    {
        Script_.User = NewName("user");
        Script_.Refresh = NewName("refresh");
        const Json login = Json::Object({{"token", Script_.User},
                                         {"expires_in", "3600"},
                                         {"refresh_token", Script_.Refresh},
                                         {"refresh_token_expires_in", "86400"}});
        return {.Body = login.Dump()};
    }

    std::string NewName(std::string_view kind) { return fmt::format("{}-{}", kind, ++Issued_); }
    std::string Sign(const std::string& claims)
    {
        return "BV_V1 " + ToBase64(ToHex(Hashes_.HmacSha1(SecretKey, claims)));
    }

    const Platform::Hashes& Hashes_ = Platform::Hashes::Current();
    std::mutex Mutex_;
    Script Script_;
    std::vector<std::string> Calls_;
    std::string Installation_;
    int Issued_ = 0;

public:
    /// Last, so that it has stopped before the rest is destroyed.
    LoopbackServer Server{std::bind_front(&GamesApi::Answer, this), LoopbackServer::Scheme::Https};
    const Platform::QtHttp Trusting{Server.Certificate()};
};
