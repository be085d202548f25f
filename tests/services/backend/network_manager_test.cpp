// Requests to the games API: credentials, retries and the offline queue.

#include "engine/data/strings.h"
#include "engine/scene/frame_time.h"
#include "games_api.h"
#include "services/backend/offline_manager.h"
#include "services/backend/user_requests.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace Quorrel::GameServices {

/// A kind that takes part in the offline queue, and survives one failed authorisation step.
class StoredNote final : public BaseServiceRequest, public IOfflineService {
public:
    // With one retry, a failing registerdevice is called twice before the request is given up.
    explicit StoredNote(std::string text = {})
        : BaseServiceRequest({.Path = "/note", .MaximumTimeoutRetries = 1}), Text_(std::move(text))
    {
    }

    std::string GetJson() const override { return Text_; }
    std::string GetData() const override { return Text_; }
    void SetData(std::string_view data) override { Text_ = data; }

private:
    std::string Text_;
};

namespace {

using namespace std::chrono_literals;
namespace SaveFile = Essentials::SaveFile;
using testing::HasSubstr;
using testing::Not;

// What a client without credentials calls to deliver GetUserInfo. The order is fixed, because each
// step needs the token that came from the one before.
constexpr const char* WholeFlow = "registerdevice startsession getanon getinfo";

// Runs a client against GamesApi. Credentials and the offline queue are saved to files, so they
// outlast a Restart, and most checks read the client's behaviour from the sequence of calls that
// reaches the server. Client is declared last and is therefore destroyed first, while the server
// and the queue it was given still exist.
struct BackendThreads : SceneTest {
    BackendThreads()
    {
        Device.Settings.Set("games_api_host", Api.Server.Url());
        Restart();
    }

    // Ends the old client before it replaces Offline, which that client was given, then loads the
    // queue from its file.
    void Restart(const std::string& version = "1.0")
    {
        Client.reset();
        Offline = OfflinePersistentData::Load("OfflineData");
        Client.emplace(ClientIdentity{"en", "device-1", "Ploventa", version, "https://origin.example"}, Offline);
    }

    // Waits for the callback, which must come once whether the request succeeds or fails. Complete
    // says only that it is over; Successful says how it ended.
    bool Send(std::shared_ptr<IServiceRequest> request = std::make_shared<GetUserInfo>())
    {
        int completions = 0;
        Client->Dispatch(request, [&completions](IServiceRequest&) { ++completions; });
        EXPECT_TRUE(RunUntil([&] { return completions > 0; }));
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(request->ServiceState, ServiceState::Complete);
        return request->Successful;
    }

    /// The calls that it takes to deliver one request.
    std::string CallsToSucceed()
    {
        EXPECT_TRUE(Send());
        return Api.TakeCalls();
    }

    std::string CallsToFail()
    {
        EXPECT_FALSE(Send());
        return Api.TakeCalls();
    }

    static std::string Saved(const char* name) { return SaveFile::Read(SaveFile::PathOf(name)).value_or(""); }

    GamesApi Api;
    OfflinePersistentData Offline;
    std::optional<NetworkManager> Client;
};

TEST_F(BackendThreads, SignsWithTheBase64OfTheHexadecimalDigest)
{
    // The 20-byte digest becomes 40 hexadecimal digits, and Base64 of those gives 56 characters.
    EXPECT_EQ(NetworkManager::ComputeHmac("iid=7", "kéy"), "Nzk5ODJhMWJhOGMzZTNlZGViYjg0ZTE2YTUxMmRjOTNmYzQ5ZWJjNg==");
}

TEST_F(BackendThreads, ObtainsEachCredentialOnceAndRenewsItAheadOfItsEnd)
{
    EXPECT_EQ(CallsToSucceed(), WholeFlow);
    Restart();
    // The login lasts 3600 seconds. With 70 left it is still used; 20 seconds later, with 50 left,
    // it is refreshed.
    Device.Clock.Advance(3530s);
    EXPECT_EQ(CallsToSucceed(), "getinfo");
    Device.Clock.Advance(20s);
    EXPECT_EQ(CallsToSucceed(), "refreshauth getinfo");
    // The session lasts 7200 seconds. At 5390 it has 1810 left and is kept; at 5410 it has 1790
    // left and is renewed. The login, refreshed at 3550, lasts until 7150.
    Device.Clock.Advance(1840s);
    EXPECT_EQ(CallsToSucceed(), "getinfo");
    Device.Clock.Advance(20s);
    EXPECT_EQ(CallsToSucceed(), "startsession getinfo");
    Restart("1.1");
    EXPECT_EQ(CallsToSucceed(), "registerdevice getinfo");
}

TEST_F(BackendThreads, EveryKindKeepsItsWireForm)
{
    Send(std::make_shared<GetUserInfo>());
    Send(std::make_shared<ChangeIcon>(4));
    Send(std::make_shared<ChangeNickname>("Zoë"));
    Send(std::make_shared<ChangeUserInfo>("PT", 2));
    Send(std::make_shared<VerifyNickname>("Zoë"));

    const Platform::Hardware hardware = Device.DeviceInfo.Describe();
    const std::string session =
        fmt::format(R"({{"network_status":"wifi","device_model":"{0}","device_vendor":"{1}",)"
                    R"("screen_width":"540","os_version":"{2}","locale":"en","screen_height":"960","os_name":"{2}"}})",
                    hardware.Model, hardware.GraphicsVendor, hardware.OperatingSystem);
    const std::string defaults = "application/json|Ploventa|1.0|";
    const std::string origin = "|https://origin.example";
    const GamesApi::Script issued = *Api.Edit();
    const std::string asUser = defaults + issued.Session + "|" + issued.User + origin;
    // A header that was not sent is an empty field between the bars: VerifyNickname carries no
    // content type, app ID, version or user token.
    const std::vector<std::array<std::string, 3>> expected{
        {"POST /auth/registerdevice/", defaults + "||",
         R"({"app_version":"1.0","app_platform":"0","device_udid":"device-1","app_id":"Ploventa"})"},
        {"POST /auth/startsession/", defaults + issued.Device + "|" + origin, session},
        {"GET /users/getanon", defaults + issued.Session + "|" + origin, ""},
        {"POST /users/getinfo", asUser, ""},
        {"POST /users/changeicon", asUser, R"({"icon":4})"},
        {"POST /users/changenickname", asUser, R"({"nickname":"Zoë"})"},
        {"POST /users/changeinfo", asUser, R"({"country_code":"PT","icon":2})"},
        {"POST /users/verifynickname", "|||" + issued.Session + "|" + origin, R"({"nickname":"Zoë"})"},
    };

    std::vector<std::array<std::string, 3>> sent;
    for (const ServedRequest& request : Api.Server.Requests()) {
        std::vector<std::string> headers;
        for (const char* name :
             {"Content-Type", "X-APP-ID", "X-APP-VERSION", "X-AUTH-TOKEN", "X-USER-AUTH-TOKEN", "ORIGIN"})
            headers.push_back(request.Header(name));
        sent.push_back({request.Method + " " + request.Path, fmt::format("{}", fmt::join(headers, "|")), request.Body});
    }
    EXPECT_EQ(sent, expected);
}

TEST_F(BackendThreads, RecoversFromRefusedCredentials)
{
    CallsToSucceed();
    Api.Edit()->User = "revoked";
    EXPECT_EQ(CallsToSucceed(), "getinfo getanon getinfo");

    Device.Clock.Advance(1h);
    // The hour leaves the login due for renewal while the session is still in time. The refused
    // refresh makes the client replace both the session and the login.
    Api.Edit()->Refresh = "revoked";
    EXPECT_EQ(CallsToSucceed(), "refreshauth startsession getanon getinfo");

    {
        // Revokes three credentials under one lock. The block must end before the next request,
        // which the server cannot answer while the script is locked.
        const auto script = Api.Edit();
        script->Device = script->Session = script->User = "revoked";
    }
    // Each refusal costs one more credential: first the login, then the session, then the device,
    // after which the whole flow runs again.
    EXPECT_EQ(CallsToSucceed(), std::string("getinfo getanon startsession ") + WholeFlow);
}

TEST_F(BackendThreads, GivesUpOnAServerThatRefusesEverything)
{
    CallsToSucceed();
    Api.Edit()->Overrides["getinfo"] = {.Status = 401};
    // Three retries, each after a new login, make four attempts in all.
    EXPECT_EQ(CallsToFail(), "getinfo getanon getinfo getanon getinfo getanon getinfo");
}

TEST_F(BackendThreads, ABadAnswerToAnyStepEndsTheRequestAndStoresNothing)
{
    // The sixth body is wrong for each step: it has no SecretKey, its SessionID is a number, and
    // its token comes without an expiry.
    const ServedAnswer answers[] = {{.Status = 500},
                                    {.Status = 204},
                                    {.Body = "<html>"},
                                    {.Body = "{}"},
                                    {.Body = "[1]"},
                                    {.Body = R"({"InstallationID":"i","SessionID":7,"token":"t"})"},
                                    {.Body = "{}{}", .Truncated = true}};
    for (const char* step : {"registerdevice", "startsession", "getanon"}) {
        // Replacing the map lets the previous step succeed again. The first failure brings the
        // client up to this step with the earlier credentials saved, so the answers below meet
        // this step alone.
        Api.Edit()->Overrides = {{step, {.Status = 500}}};
        CallsToFail();
        const std::string before = Saved("ServiceData");
        for (const ServedAnswer& answer : answers) {
            Api.Edit()->Overrides[step] = answer;
            EXPECT_EQ(CallsToFail(), step) << answer.Body;
            EXPECT_EQ(Saved("ServiceData"), before);
        }
    }
    Api.Edit()->Overrides = {{"getinfo", {.Status = 500}}};
    // The login is still missing after the loop, so it is fetched now. It is kept although getinfo
    // fails, as the next send shows.
    EXPECT_EQ(CallsToFail(), "getanon getinfo");
    Api.Edit()->Overrides.clear();
    EXPECT_EQ(CallsToSucceed(), "getinfo");
}

TEST_F(BackendThreads, ALoginWithAnOddExpiryStoresNothingButTheRequestGoesOn)
{
    // An expiry of 1.5 is not a whole number, so no login is stored. The override for getinfo
    // answers without checking the user token, which lets the request succeed; the next send has
    // to log in again.
    Api.Edit()->Overrides = {
        {"getanon", {.Body = R"({"token":"t","expires_in":"1.5","refresh_token":"r","refresh_token_expires_in":"9"})"}},
        {"getinfo", {}}};
    EXPECT_EQ(CallsToSucceed(), WholeFlow);
    EXPECT_EQ(CallsToSucceed(), "getanon getinfo");
}

TEST_F(BackendThreads, ASilentServerCostsOnlyTheRequest)
{
    struct Impatient : BaseServiceRequest {
        Impatient()
            : BaseServiceRequest({.Path = "/wait", .Tokens = TokenType::NONE, .Method = HttpMethod::GET, .Timeout = 50})
        {
        }
    };
    // The server never answers, so the request must end by its own timeout; the next send shows
    // that the queue moves on.
    Api.Edit()->Overrides["wait"] = ServedAnswer::Never();
    EXPECT_FALSE(Send(std::make_shared<Impatient>()));
    EXPECT_TRUE(Send());
}

TEST_F(BackendThreads, SendsNothingWithoutAHostThatItCanTrust)
{
    {
        // Takes the place of the HTTP client that trusts the server's certificate, until the block
        // ends.
        const Platform::QtHttp doubting;
        EXPECT_FALSE(Send());
        Device.Settings.Set("games_api_host", "");
        EXPECT_FALSE(Send());
    }
    EXPECT_EQ(Api.TakeCalls(), "");
    EXPECT_EQ(Device.Storage.Read("storage.key"), std::nullopt) << "with no credential the key store is left alone";

    Device.Settings.Set("games_api_host", ReplaceAll(Api.Server.Url(), "https://", ""));
    EXPECT_EQ(CallsToSucceed(), WholeFlow);
}

TEST_F(BackendThreads, KeepsSecretsSealedAndStartsOverWhenTheyCannotBeRead)
{
    CallsToSucceed();
    const GamesApi::Script issued = *Api.Edit();
    for (const std::string& secret :
         {std::string(GamesApi::SecretKey), issued.Device, issued.Session, issued.User, issued.Refresh}) {
        EXPECT_THAT(Saved("ServiceData"), Not(HasSubstr(secret)));
        EXPECT_FALSE(Device.Log.Contains(secret));
    }

    Device.Storage.Remove("storage.key");
    // With the key file removed, a new store makes a different key, so the saved credentials
    // cannot be opened and the client begins from nothing.
    const Platform::SodiumKeyStore otherKey;
    Restart();
    EXPECT_EQ(CallsToSucceed(), WholeFlow);
}

TEST_F(BackendThreads, ReadsAPlainRecordAndSealsItAtTheNextSave)
{
    // Expiry values of -1 and 0 do not count as past: the stored session is used as it stands, and
    // only a login is missing.
    const std::string plain = R"({"_Tokens":{"keys":[1,2],"values":[{"_Token":"plain-device","_ExpireDate":-1},)"
                              R"({"_Token":"plain-session","_ExpireDate":0}]},)"
                              R"("_Key":{"InstallationID":"i","SecretKey":"plain-key"},"_RegisteredAppVersion":"1.0"})";
    SaveFile::Write(SaveFile::PathOf("ServiceData"), [&] { return plain; });
    Api.Edit()->Session = "plain-session";
    Restart();

    EXPECT_EQ(CallsToSucceed(), "getanon getinfo");
    EXPECT_THAT(Saved("ServiceData"), Not(HasSubstr("plain")));
}

TEST_F(BackendThreads, TheQueueKeepsItsPaceAndOutlivesACallbackThatThrows)
{
    double firstEnded = 0;
    const auto second = std::make_shared<GetUserInfo>();
    // The exception must be recorded as one fault and must not keep the second request from
    // starting about 0.27 seconds later.
    Client->Dispatch(std::make_shared<ChangeIcon>(1), [&firstEnded](IServiceRequest&) {
        firstEnded = FrameTime::Current().RealNow;
        throw std::runtime_error("careless");
    });
    Client->Dispatch(second, [](IServiceRequest&) {});

    ASSERT_TRUE(RunUntil([&] { return second->ServiceState == ServiceState::Processing; }));
    EXPECT_NEAR(FrameTime::Current().RealNow - firstEnded, 0.27, 0.025);
    ASSERT_TRUE(RunUntil([&] { return second->Successful; }));
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(BackendThreads, AStorableRequestIsSentAgainUntilItIsDelivered)
{
    // The kind has to be registered before Restart reads the record that names it.
    OfflinePersistentData::RegisterKind<StoredNote>();
    // None of these three entries may be delivered: at the end one note gets through, with the
    // body hello, and the queue is empty.
    SaveFile::Write(SaveFile::PathOf("OfflineData"), [] {
        return R"({"_Requests":["Unknown;x","no semicolon","Quorrel.GameServices.StoredNote;a;b"]})";
    });
    Restart();

    Api.Edit()->Overrides["registerdevice"] = {.Status = 500};
    EXPECT_FALSE(Send(std::make_shared<StoredNote>("never authorised")));
    EXPECT_EQ(Api.TakeCalls(), "registerdevice registerdevice");
    Api.Edit()->Overrides = {{"note", {.Status = 500}}};
    EXPECT_FALSE(Send(std::make_shared<StoredNote>("hello")));
    Api.TakeCalls();

    Restart();
    const OfflineManager resender(*Client, Offline);
    RunSeconds(7);
    EXPECT_EQ(Api.TakeCalls(), "note note");
    // Two tries fail within 7 seconds and the request stays queued. Once the server recovers, one
    // delivery removes it, and no other follows within the 12 seconds.
    Api.Edit()->Overrides.clear();
    RunSeconds(12);
    EXPECT_EQ(Api.TakeCalls(), "note");
    EXPECT_EQ(Api.Server.Requests().back().Body, "hello");
    EXPECT_EQ(Saved("OfflineData"), R"({"_Requests":[]})");
}

} // namespace
} // namespace Quorrel::GameServices
