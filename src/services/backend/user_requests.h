// The requests that read and change the player's profile, with their answers.

#pragma once

#include "services/backend/service_request.h"

namespace Quorrel::GameServices {

/// Answered with a `UserInfo`.
class GetUserInfo final : public BaseServiceRequest {
public:
    // Passes no body, so `GetJson` gives an empty string.
    GetUserInfo();
};

// Only read from an answer, never sent, so it does without `BaseData` and its `ToString`.
struct UserInfo {
    std::string nickname;
    std::string country_code;
    int32_t icon = 0;
    bool linked_socialnetwork = false;
    bool linked_platform = false;

    // Ties each member to its name in the JSON. A member that is not listed here would keep its
    // default.
    void Describe(Fields& fields)
    {
        fields("nickname", nickname)("country_code", country_code)("icon", icon);
        fields("linked_socialnetwork", linked_socialnetwork)("linked_platform", linked_platform);
    }
};

class ChangeIcon final : public BaseServiceRequest {
public:
    // Passing itself to `BaseData` lets `ToString` cast to this type and reach its `Describe`
    // without a virtual call.
    struct Data : BaseData<Data> {
        int32_t icon = 0;

        void Describe(Fields& fields) { fields("icon", icon); }
    };

    explicit ChangeIcon(int32_t imageID);
};

// The body of both `ChangeNickname` and `VerifyNickname`, so a field added here goes out with
// both.
struct NicknameData : BaseData<NicknameData> {
    std::string nickname;

    void Describe(Fields& fields) { fields("nickname", nickname); }
};

/// Answered with a `ChangeNameResponse`.
class ChangeNickname final : public BaseServiceRequest {
public:
    using Data = NicknameData;

    explicit ChangeNickname(const std::string& newNickname);
};

// `success` starts as false, so a record that was never filled does not pass for an accepted name.
struct ChangeNameResponse {
    bool success = false;
    std::string nickname;

    void Describe(Fields& fields) { fields("success", success)("nickname", nickname); }
};

// Takes country and icon together; `ChangeIcon` is the kind for the icon alone.
class ChangeUserInfo final : public BaseServiceRequest {
public:
    struct ChangeInfoData : BaseData<ChangeInfoData> {
        std::string country_code;
        int32_t icon = 0;

        void Describe(Fields& fields) { fields("country_code", country_code)("icon", icon); }
    };

    ChangeUserInfo(const std::string& countryCode, int32_t icon);
};

/// Answered with a `VerifyNameResponse`. Goes out without the client's default headers.
class VerifyNickname final : public BaseServiceRequest {
public:
    using Data = NicknameData;

    explicit VerifyNickname(const std::string& nickname);
};

// A record that was never filled also says that the name does not exist, so look at the request's
// `Successful` before trusting `exists`.
struct VerifyNameResponse {
    bool exists = false;
    std::string reason;
    std::string nickname;

    void Describe(Fields& fields) { fields("exists", exists)("reason", reason)("nickname", nickname); }
};

} // namespace Quorrel::GameServices
