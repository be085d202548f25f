// The HTTP client, against a server on loopback.

#include "support/loopback_server.h"
#include "support/test_device.h"

#include <gmock/gmock.h>

#include <thread>

namespace Platform {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using Scheme = LoopbackServer::Scheme;

/// "/to?URL" redirects there.
ServedAnswer Answer(const ServedRequest& request)
{
    // Dropping the four characters of "/to?" leaves the target: "/to?/home" redirects to "/home".
    if (request.Path.starts_with("/to?"))
        return {.Status = 302, .Headers = {{"Location", request.Path.substr(4)}}};
    if (request.Path == "/refuse")
        return {.Status = 401, .Body = "no"};
    if (request.Path == "/half")
        return {.Body = "a whole answer", .Truncated = true};
    if (request.Path == "/never")
        return ServedAnswer::Never();
    return {.Body = "hello", .Headers = {{"X-Served", "yes"}}};
}

struct HttpTest : testing::Test {
    // Turns the callback of Send into a return value. FinishExchanges lets the exchange end, and
    // draining the main queue then runs the callback, which fills the local response before it is
    // read.
    HttpResponse Exchange(HttpRequest request)
    {
        std::optional<HttpResponse> response;
        Http::Current().Send(std::move(request), [&](HttpResponse answer) { response = std::move(answer); });
        Http::Current().FinishExchanges();
        EXPECT_FALSE(response) << "it must wait for the main thread";
        Device.MainQueue.Drain();
        // Throws if the callback never ran, so a lost answer cannot pass for an empty one.
        return response.value();
    }

    TestDevice Device;
    LoopbackServer Server{Answer};
};

TEST_F(HttpTest, PostsTheBodyAndTheHeadersAsTheyStand)
{
    // The length keeps the zero byte, at which a plain C string would end: four bytes of ASCII,
    // the zero, and two for the é in UTF-8 make 7.
    const std::string body("a=1&\0é", 7);
    const HttpResponse response =
        Exchange({.Verb = HttpVerb::Post, .Url = Server.Url("/x?y=1"), .Headers = {{"X-TOKEN", "t 1"}}, .Body = body});

    EXPECT_EQ(response.Status, 200);
    EXPECT_EQ(response.Body, "hello");
    EXPECT_EQ(response.Headers.at("X-Served"), "yes");
    const ServedRequest served = Server.Requests().at(0);
    EXPECT_EQ(served.Method + " " + served.Path, "POST /x?y=1");
    EXPECT_EQ(served.Body, body);
    EXPECT_EQ(served.Header("X-TOKEN"), "t 1");
    // The client must not add a content type of its own when the caller gave none.
    EXPECT_EQ(served.Header("Content-Type"), "");
}

TEST_F(HttpTest, OnlyAWholeAnswerHasAStatus)
{
    const HttpResponse refused = Exchange({.Url = Server.Url("/refuse")});
    EXPECT_EQ(refused.Status, 401);
    EXPECT_EQ(refused.Body, "no");

    EXPECT_EQ(Exchange({.Url = Server.Url("/half")}).Status, 0);
    EXPECT_THAT(Exchange({.Url = Server.Url("/never"), .Timeout = 50ms}).Error, HasSubstr("timed out"));

    // The temporary server is gone once this statement ends, so the next request goes to an
    // address that has lost its server.
    const std::string closed = LoopbackServer(Answer).Url();
    EXPECT_EQ(Exchange({.Url = closed}).Status, 0);
}

TEST_F(HttpTest, RefusesWhatIsUnsafeToSend)
{
    // The second host merely begins like the loopback address, so a comparison by prefix would let
    // it through.
    for (const char* url : {"http://192.0.2.1/", "http://127.0.0.1.invalid/", "file:///etc/passwd", ""})
        EXPECT_THAT(Exchange({.Url = url}).Error, HasSubstr("neither HTTPS")) << url;
    // Without TLS there is no key to compare with the pin, so the request is refused even on
    // loopback.
    EXPECT_EQ(Exchange({.Url = Server.Url(), .PinnedKey = "30"}).Status, 0);
    // The line break would end the value early and smuggle in X-More as a header of its own.
    EXPECT_EQ(Exchange({.Url = Server.Url(), .Headers = {{"X-TOKEN", "a\r\nX-More: b"}}}).Status, 0);
    EXPECT_TRUE(Server.Requests().empty());
}

TEST_F(HttpTest, FollowsARedirectOnlyWhereNothingCanLeak)
{
    const LoopbackServer other(Answer);
    const HttpHeaders credential{{"X-TOKEN", "secret"}};

    EXPECT_EQ(Exchange({.Url = Server.Url("/to?/home"), .FollowRedirects = false}).Status, 302);
    EXPECT_EQ(Exchange({.Url = Server.Url("/to?/home"), .Headers = credential}).Body, "hello");
    EXPECT_THAT(Exchange({.Url = Server.Url("/to?http://192.0.2.1/")}).Error, HasSubstr("redirect"));
    // Another server is another origin, so the exchange ends there if the request carries a header
    // of the caller's. The same redirect without headers is followed below.
    EXPECT_EQ(Exchange({.Url = Server.Url("/to?" + other.Url()), .Headers = credential}).Status, 0);
    EXPECT_TRUE(other.Requests().empty());
    EXPECT_EQ(Exchange({.Url = Server.Url("/to?" + other.Url())}).Body, "hello");
}

TEST_F(HttpTest, SendsNothingToAServerWithAnUntrustedCertificate)
{
    const LoopbackServer secure(Answer, Scheme::Https);
    EXPECT_EQ(Exchange({.Url = secure.Url()}).Status, 0);
    // A matching pin does not stand in for a trusted certificate; both have to hold.
    EXPECT_EQ(Exchange({.Url = secure.Url(), .PinnedKey = secure.PublicKey()}).Status, 0);

    // Not used by name again: Exchange goes through Http::Current(), and the last request succeeds
    // because this client now answers there.
    const QtHttp trusting(secure.Certificate());
    std::string otherName = secure.Url();
    // The same server under another name: its certificate is trusted by now, but was not made out
    // to this host.
    otherName.replace(otherName.find("127.0.0.1"), 9, "localhost");
    EXPECT_EQ(Exchange({.Url = otherName}).Status, 0);
    EXPECT_TRUE(secure.Requests().empty());

    EXPECT_EQ(Exchange({.Url = secure.Url()}).Body, "hello");
}

TEST_F(HttpTest, ChecksThePinBeforeEveryRequest)
{
    const LoopbackServer secure(Answer, Scheme::Https);
    QtHttp trusting(secure.Certificate());
    std::string wrongKey = secure.PublicKey();
    // Changes one digit and keeps the length, so the key is wrong by its value alone.
    wrongKey[100] = wrongKey[100] == '0' ? '1' : '0';

    constexpr size_t Rounds = 10;
    // Right and wrong pins take turns on one server, so a connection left open by the right one
    // must not carry the wrong one. Of 20 exchanges, 10 arrive.
    for (size_t round = 0; round < Rounds; ++round) {
        EXPECT_EQ(Exchange({.Url = secure.Url("/right"), .PinnedKey = secure.PublicKey()}).Status, 200);
        EXPECT_THAT(Exchange({.Url = secure.Url("/wrong"), .PinnedKey = wrongKey}).Error, HasSubstr("pinned"));
    }
    EXPECT_EQ(secure.Requests().size(), Rounds);
}

TEST_F(HttpTest, ASilentServerHoldsUpNeitherTheQuitNorAWorker)
{
    const HttpRequest endless{.Url = Server.Url("/never"), .Timeout = 1h};
    HttpResponse blocked;
    {
        QtHttp http;
        http.Send(endless, [](const HttpResponse&) { ADD_FAILURE() << "answered after the quit"; });
        // Declared after the client and so destroyed before it: the destructor of the jthread
        // requests the stop and joins, which completes the write to blocked while the client still
        // exists.
        const std::jthread worker([&](const std::stop_token& stop) { blocked = http.SendBlocking(endless, stop); });
        // Both requests must have arrived, so that the quit meets two exchanges under way.
        while (Server.Requests().size() < 2)
            std::this_thread::sleep_for(1ms);
    }
    Device.MainQueue.Drain();
    EXPECT_THAT(blocked.Error, HasSubstr("cancelled"));
}

} // namespace
} // namespace Platform
