/*
 * Each constructor pairs a fixed path with a body that is turned into JSON at once; what it leaves
 * out, such as the POST method, comes from the defaults of `Endpoint`.
 */
#include "services/backend/user_requests.h"

namespace Quorrel::GameServices {

GetUserInfo::GetUserInfo() : BaseServiceRequest({.Path = "/users/getinfo"}) {}

ChangeIcon::ChangeIcon(int32_t imageID)
    : BaseServiceRequest({.Path = "/users/changeicon"}, Data{.icon = imageID}.ToString())
{
}

ChangeNickname::ChangeNickname(const std::string& newNickname)
    : BaseServiceRequest({.Path = "/users/changenickname"}, Data{.nickname = newNickname}.ToString())
{
}

ChangeUserInfo::ChangeUserInfo(const std::string& countryCode, int32_t icon)
    : BaseServiceRequest({.Path = "/users/changeinfo"},
                         ChangeInfoData{.country_code = countryCode, .icon = icon}.ToString())
{
}

// Needs no user token, unlike the other kinds here.
VerifyNickname::VerifyNickname(const std::string& nickname)
    : BaseServiceRequest({.Path = "/users/verifynickname", .Tokens = TokenType::SESSION},
                         Data{.nickname = nickname}.ToString())
{
    // Makes the optional hold an empty set; left unset, it would let the default headers in.
    Headers.emplace();
}

} // namespace Quorrel::GameServices
