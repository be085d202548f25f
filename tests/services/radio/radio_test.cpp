// The radio against real servers on this machine: its API over HTTPS with a pinned key, and the logos beside it.

#include "../services_test.h"
#include "engine/data/encoding.h"
#include "engine/data/files.h"
#include "engine/data/strings.h"
#include "platform/desktop/absent_stream_players.h"
#include "services/audio/audio_manager.h"
#include "services/radio/android_player.h"
#include "services/radio/http_status.h"
#include "services/radio/radio_scroller.h"
#include "services/radio/radio_utils.h"
#include "support/loopback_server.h"
#include "support/test_data.h"

#include <deque>
#include <set>

namespace Quorrel::Tavlo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

// Runs the station database, its service, the logo loader and the players against loopback servers
// and a fake device. The fixture's API server hands out queued answers over HTTPS while a second
// server supplies logos, and both answer on threads of their own, so tests call Serve() first,
// then trigger a fetch and wait for the result to reach the main thread. Restart() builds a new
// database on the same storage, which shows what was saved. The remaining tests cover playback,
// status names, address unscrambling and conversions of text and time.
constexpr char DataFile[] = "TavloData/rdata.tvd";
constexpr char SettingsFile[] = "TavloData/sdata.tvd";

class RadioThreads : public Brevanto::Sudoku::ServicesTest {
protected:
    RadioThreads()
    {
        // The setting holds the host without its scheme.
        Device.Settings.Set("radio_api_host", ReplaceAll(Api.Url(), "https://", ""));
        Device.Settings.Set("radio_api_token", "secret");
        Device.Settings.Set("radio_pinned_key", AsciiUpper(Api.PublicKey()));
    }

    // The fetch must end before the client that it uses.
    ~RadioThreads() override { Close(); }

    // Destroying the object at once ends its fetch. The destructor's body runs before the members
    // are destroyed, so the client and both servers still exist at that point.
    void Close()
    {
        if (Radio)
            Radio->Object().DestroyNow();
    }

    // Stands for a new launch of the app: the old database goes first, and the new one finds the
    // files it left. The tiny pause unit keeps the waits between attempts short enough for a test.
    void Restart()
    {
        Close();
        Radio = Template::Parse(R"(<object name="Radio"><RadioDatabase _PauseUnit="0.001"/></object>)")
                    .Instantiate<RadioDatabase>();
    }

    /// The API gives these answers in turn, and the last one from then on.
    void Serve(std::deque<ServedAnswer> answers)
    {
        // The server's thread may be taking an answer from the queue at this moment.
        const std::scoped_lock lock(Mutex_);
        Answers_ = std::move(answers);
    }

    /// Station ids count from 100.
    ServedAnswer Stations(const std::vector<std::string>& names, const std::vector<std::string>& logos = {}) const
    {
        RadioList list;
        for (const std::string& name : names) {
            const auto id = static_cast<int32_t>(100 + list.size());
            // The list's size is read before the new entry goes in, so it is still this station's
            // index: the first station gets id 100 and logos[0].
            list.push_back({id, name, logos.empty() ? Logos.Url("/logo") : logos[list.size()], {{"address", "mp3"}}});
        }
        return {.Body = ToJson(RadioListData{.radio_stations = list})};
    }

    // The answer must be in place before the country is set, because setting it starts the fetch.
    void Fetch(ServedAnswer answer)
    {
        Serve({std::move(answer)});
        Restart();
        Radio->SetCountryCode("pt");
        ASSERT_TRUE(Await([&] { return Radio->Ready(); }));
    }

    // Both files are kept as Base64 text. A missing or undecodable file makes value() throw, which
    // fails the test.
    std::string Stored(const char* file) { return FromBase64(Device.Storage.Read(file).value()).value(); }

    void LoadLogo(int32_t index, bool topPriority = false)
    {
        // A callback without a picture is recorded as -1, so it could not pass for a loaded logo.
        Radio->LoadImage(
            index, [this, index](const Sprite& logo) { Loaded.push_back(logo ? index : -1); }, topPriority);
    }

private:
    ServedAnswer NextAnswer(const ServedRequest&)
    {
        const std::scoped_lock lock(Mutex_);
        ServedAnswer answer = Answers_.front();
        // The last answer is never removed, so the queue cannot run empty and front() stays valid
        // however often a fetch is repeated.
        if (Answers_.size() > 1)
            Answers_.pop_front();
        return answer;
    }

    ServedAnswer AnswerLogo(const ServedRequest& request) const
    {
        // Besides real pictures there is a missing file and a successful answer whose body is no
        // picture.
        return {.Status = request.Path == "/gone" ? 404 : 200, .Body = request.Path == "/text" ? "text" : Picture};
    }

    std::mutex Mutex_;
    std::deque<ServedAnswer> Answers_{ServedAnswer{.Status = 500}};

protected:
    const std::string Picture = ReadFile(TestData("radio/logo.png"));
    // The servers are declared after the mutex, the answers and the picture their handlers use, so
    // they are built later and destroyed earlier.
    const LoopbackServer Logos{std::bind_front(&RadioThreads::AnswerLogo, this)};
    const LoopbackServer Api{std::bind_front(&RadioThreads::NextAnswer, this), LoopbackServer::Scheme::Https};
    Platform::QtHttp Trusting{Api.Certificate()};
    Ref<RadioDatabase> Radio;
    std::vector<int32_t> Loaded;
};

TEST_F(RadioThreads, TheServiceSendsItsTokenAndAnEscapedQuery)
{
    // A null image address and an unknown field must not make the answer unusable.
    Serve({{.Body = R"({"error_code":0,"radio_stations":[{"radio_id":7,"name":"Um","image_url":null,"extra":1,
                        "streams":[{"stream_url":"abc","stream_type":"aac"}]}]})"}});
    // Each of these characters would change the meaning of the query if sent as it is: "p t&x=#"
    // has to arrive as p%20t%26x%3D%23, still a single value.
    const auto result = RadioService().GetRadiosIncountry("p t&x=#");
    ASSERT_FALSE(result.Error.HasError) << result.Error.Message;
    EXPECT_EQ(result.DATA.radio_stations->at(0).streams.at(0).stream_type, "aac");
    // In a path the slashes stay, the space is escaped and "é" becomes its two UTF-8 bytes,
    // %C3%A9.
    RadioService().DoHttpGet<RadioListData>(Api.Url("/a b/é"));

    const std::vector<ServedRequest> requests = Api.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Path,
              "/api/v2/appkit/radio-stations?app_codename=appkit_plugin&country_code=p%20t%26x%3D%23");
    EXPECT_EQ(requests[0].Header("Authorization"), "Token secret");
    EXPECT_EQ(requests[1].Path, "/a%20b/%C3%A9");
}

TEST_F(RadioThreads, TheServiceReportsEveryBadAnswerAsAnError)
{
    // The second value is the expected error code: the status's name, or its number if it has
    // none, as with 599. It is empty when the status was fine but the body was not. A station id
    // must be a number, as it also names the logo's cache file.
    const std::pair<ServedAnswer, std::string> cases[] = {
        {{.Status = 404}, "NotFound"},
        {{.Status = 451}, "UnavailableForLegalReasons"},
        {{.Status = 599}, "599"},
        {{.Body = "<html>"}, ""},
        {{.Body = "null"}, ""},
        {{.Body = R"({"error_code":3})"}, ""},
        {{.Body = R"({"radio_stations":null})"}, ""},
        {{.Body = R"({"radio_stations":[{"radio_id":"../../settings"}]})"}, ""},
        {{.Body = R"({"radio_stations":[]})", .Truncated = true}, ""},
    };
    for (const auto& [answer, code] : cases) {
        Serve({answer});
        const RestError error = RadioService().GetRadiosIncountry("pt").Error;
        EXPECT_TRUE(error.HasError) << answer.Body;
        EXPECT_THAT(error.Message, StartsWith("http error: " + code));
        EXPECT_EQ(error.ErrorCode, code);
    }
}

TEST_F(RadioThreads, NothingIsSentUnlessTheCertificateIsTrustedAndBearsThePin)
{
    Serve({Stations({"Um"})});
    // A service keeps the pin it was built with: this one goes on working after the setting
    // changes.
    const RadioService right;
    std::string wrongKey = Api.PublicKey();
    // Changes a single character, so a pin that is nearly right must fail too.
    wrongKey[100] = wrongKey[100] == '0' ? '1' : '0';
    Device.Settings.Set("radio_pinned_key", wrongKey);
    const RadioService wrong;
    // The two services take turns so that a connection accepted for the right pin cannot serve the
    // one with the wrong pin.
    for (int round = 0; round < 3; ++round) {
        EXPECT_FALSE(right.GetRadiosIncountry("pt").Error.HasError);
        EXPECT_THAT(wrong.GetRadiosIncountry("pt").Error.Message, HasSubstr("pinned"));
    }

    // An empty pin means that nothing is accepted, not that the check is skipped.
    Device.Settings.Set("radio_pinned_key", "");
    EXPECT_TRUE(RadioService().GetRadiosIncountry("pt").Error.HasError);
    Device.Settings.Set("radio_pinned_key", Api.PublicKey());
    // Here the pin is right, but the client trusts only another server's certificate. Both
    // conditions have to hold.
    const Platform::QtHttp doubting(LoopbackServer({}, LoopbackServer::Scheme::Https).Certificate());
    EXPECT_TRUE(RadioService().GetRadiosIncountry("pt").Error.HasError);
    // Only the three calls with the right pin reached the server. The others failed before a
    // request was sent.
    EXPECT_EQ(Api.Requests().size(), 3u);
}

TEST_F(RadioThreads, TheChoicesAreSavedAtOnceAndTheFifthFailureFallsBackOnTheCache)
{
    Serve({Stations({"Um", "Dois"})});
    Restart();
    // An empty country is saved as null and starts no fetch.
    Radio->SetCountryCode("");
    Radio->SetLastRadio(1);
    EXPECT_EQ(Stored(SettingsFile), R"({"LastRadio":1,"CountryCode":null})");
    Radio->SetCountryCode("pt");
    EXPECT_EQ(Stored(SettingsFile), R"({"LastRadio":1,"CountryCode":"pt"})");
    ASSERT_TRUE(Await([&] { return Radio->Ready(); }));
    // Choosing the same country again must not fetch again, which the request count below
    // confirms.
    Radio->SetCountryCode("pt");
    const std::string cache = Stored(DataFile);
    EXPECT_THAT(cache, StartsWith(R"([{"radio_id":100,"name":"Um","image_url":)"));
    // Passing true also writes a readable copy, without Base64, next to the normal file.
    Radio->SaveDatabase(true);
    EXPECT_EQ(Device.Storage.Read("TavloData/rdata.tvd.txt"), cache);

    Serve({{.Body = R"({"error_code":3})"}});
    Restart();
    // The cache exists already but is not used yet. The saved country starts a fetch by itself,
    // and only its fifth failure brings the cached stations in.
    EXPECT_FALSE(Radio->Ready());
    ASSERT_TRUE(Await([&] { return Radio->Ready(); }));
    EXPECT_EQ(Api.Requests().size(), 1u + 5u);
    EXPECT_EQ((*Radio)[Radio->LastRadioIndex()].name, "Dois");
    EXPECT_EQ(Stored(DataFile), cache);
}

TEST_F(RadioThreads, DamagedFilesCountAsMissingSoTheFetchKeepsTrying)
{
    Device.Storage.CreateFolder("TavloData");
    Device.Storage.Write(SettingsFile, "not Base64!");
    // This is valid Base64 around JSON that breaks off, so the damage shows only when the text is
    // parsed.
    Device.Storage.Write(DataFile, ToBase64(R"([{"radio_id":)"));
    // Six failures are one more than the five after which a cache would be used. With none to fall
    // back on, the seventh request has to succeed.
    std::deque<ServedAnswer> answers(6, {.Status = 503});
    answers.push_back(Stations({"Um"}));
    Serve(answers);
    Restart();
    Radio->SetCountryCode("pt");
    ASSERT_TRUE(Await([&] { return Radio->Ready(); }));
    EXPECT_EQ(Radio->Length(), 1);
    EXPECT_EQ(Api.Requests().size(), 7u);
}

TEST_F(RadioThreads, ANewCountryDropsTheFetchBeforeIt)
{
    Fetch(Stations({"Um"}));
    // The answers go to "es", "fr" and "de" in that order.
    Serve({Stations({"Uno"}), ServedAnswer::Never(), Stations({"Eins"})});

    // This one has its answer, which waits for a frame.
    std::atomic<bool> posted = false;
    Device.MainQueue.SetOnPosted([&] { posted = true; });
    Radio->SetCountryCode("es");
    // Sleeps without running frames, so the answer for "es" stays in the main queue. The wait
    // gives up after about 30 seconds.
    for (int wait = 0; !posted && wait < 30'000; ++wait)
        std::this_thread::sleep_for(1ms);
    // The callback refers to the local flag, so it must not outlive this test.
    Device.MainQueue.SetOnPosted({});

    // This one waits for the server.
    Radio->SetCountryCode("fr");
    // The third request is the one for "fr", after those for "pt" and "es". "Uno" is already
    // queued and must be dropped when its frame comes.
    ASSERT_TRUE(Await([&] { return Api.Requests().size() == 3; }));
    RunFrames(1);
    EXPECT_EQ((*Radio)[0].name, "Um");

    // The request for "fr" never gets an answer, so "de" can only arrive if the new choice
    // abandons it.
    Radio->SetCountryCode("de");
    EXPECT_TRUE(Await([&] { return (*Radio)[0].name == "Eins"; }));
    EXPECT_THAT(Stored(DataFile), HasSubstr("Eins"));
}

TEST_F(RadioThreads, ALogoIsDownloadedOnceWithoutTheTokenAndAgainIfItsFileIsDamaged)
{
    Fetch(Stations({"Um", "Dois"}));
    // Station 101 has index 1, so its logo seems to be cached but cannot be used.
    Device.Storage.Write("cache/TavloData/101", "damaged");
    // There are only two stations, so -1 and 2 are ignored. Index 0 is asked for twice and
    // reported twice, but downloaded once, which makes two downloads together with the damaged
    // one.
    for (const int32_t index : {-1, 0, 0, 1, 2})
        LoadLogo(index);
    ASSERT_TRUE(Await([&] { return Loaded.size() == 3; }));
    EXPECT_THAT(Loaded, ElementsAre(0, 0, 1));
    EXPECT_EQ(Device.Storage.Read("cache/TavloData/101"), Picture);
    ASSERT_EQ(Logos.Requests().size(), 2u);
    // The token is meant for the API alone and must not reach the servers that host logos.
    EXPECT_EQ(Logos.Requests()[0].Header("Authorization"), "");

    Loaded.clear();
    LoadLogo(0);
    LoadLogo(0);
    RunFrames(1);
    // Both logos are cached now. The two ordinary requests for index 0 are still waiting after a
    // frame and are dropped by ClearQueue(), while the one with top priority is still delivered.
    LoadLogo(1, true);
    Radio->ClearQueue();
    RunFrames(10);
    EXPECT_THAT(Loaded, ElementsAre(1));
}

TEST_F(RadioThreads, ALogoThatCannotBeHadIsSkippedAndNotCached)
{
    const std::string localFile = "file://" + TestData("radio/logo.png").string();
    // A local file is refused even though it holds a real picture. The good logo comes last, so
    // its arrival shows that the three before it did not hold up the queue.
    Fetch(Stations({"A", "B", "C", "D"}, {localFile, Logos.Url("/gone"), Logos.Url("/text"), Logos.Url("/logo")}));
    for (int32_t index = 0; index < 4; ++index)
        LoadLogo(index);
    ASSERT_TRUE(Await([&] { return !Loaded.empty(); }));
    EXPECT_THAT(Loaded, ElementsAre(3));
    for (const char* file : {"cache/TavloData/100", "cache/TavloData/101", "cache/TavloData/102"})
        EXPECT_FALSE(Device.Storage.Read(file)) << file;
}

TEST_F(RadioThreads, TheListShowsNamesAndLogosAndTellsWhichWasTapped)
{
    Create<Brevanto::Audio::AudioManager>("AudioManager");
    Fetch(Stations({"Harbour FM", "Night Jazz", "The Very Long Afternoon Classical Hour of the North"}));
    SceneObject& canvas = Template::Load("driver/bare_canvas").Instantiate();
    auto& list = Template::Load("radio/station_list").Instantiate<RadioScroller>(&canvas);
    std::vector<int32_t> tapped;
    list.Initialize(*Radio, Template::Load("radio/station"), [&](int32_t index) { tapped.push_back(index); });
    ASSERT_EQ(list.Content()->ChildCount(), 3);

    SceneObject& last = list.Content()->Child(2);
    const Image& logo = *last.FindDescendant("LogoImg")->Get<Image>();
    const auto hasLogo = [&] { return logo.IsEnabled() && logo.GetSprite(); };
    ASSERT_TRUE(Await(hasLogo));
    // A hidden row lets go of its picture and has to load it again when it is shown.
    last.SetActive(false);
    EXPECT_FALSE(logo.IsEnabled() || logo.GetSprite());
    last.SetActive(true);
    EXPECT_TRUE(Await(hasLogo));

    Tap(last);
    // Rows can be reused: the new index and callback replace the old ones, so the second tap
    // yields only 10 * 1 and the label changes to the station at index 1.
    last.Get<RadioScrollerItem>()->Initialize(1, *Radio, [&](int32_t index) { tapped.push_back(10 * index); });
    Tap(last);
    EXPECT_THAT(tapped, ElementsAre(2, 10));
    EXPECT_EQ(last.GetInChildren<Label>()->Text(), "Night Jazz");
}

using RadioPlayer = SceneTest;

TEST_F(RadioPlayer, EveryPlayerDrivesTheNewestAndTheVolumeIsClamped)
{
    AndroidPlayer first(nullptr, nullptr);
    std::vector<int32_t> states;
    const AndroidPlayer second([&](int32_t state) { states.push_back(state); }, nullptr);
    first.Play("https://fm.example");
    // The values outside 0 to 1 are clamped: -0.5 becomes 0 and 1.5 becomes 1, while 0.25 passes
    // unchanged.
    for (const float volume : {-0.5f, 1.5f, 0.25f})
        first.SetVolume(volume);
    first.Stop();

    EXPECT_THAT(Device.Journal.Names("stream"), ElementsAre("play", "volume", "volume", "volume", "stop"));
    std::vector<double> volumes;
    for (const auto& entry : Device.Journal.Take()) {
        // Players are numbered from 0, so calls made through the first object reach the one
        // created last.
        EXPECT_EQ(entry.Params["player"].AsInteger(), 1);
        if (entry.Name == "volume")
            volumes.push_back(entry.Params["value"].AsNumber());
    }
    EXPECT_THAT(volumes, ElementsAre(0, 1, 0.25));

    // Both players' listeners are called, including those without a callback. Only the second has
    // one for states, so 3 is recorded once.
    for (const auto& listener : Device.StreamPlayers.Listeners) {
        listener.OnStateChanged(3);
        listener.OnError("nobody listens");
    }
    EXPECT_THAT(states, ElementsAre(3));
}

TEST_F(RadioPlayer, TheDesktopReportsThatItCannotPlay)
{
    Platform::AbsentStreamPlayers desktop;
    int errors = 0;
    // The player is a temporary and already destroyed when the frame runs, yet its error has to be
    // counted exactly once.
    AndroidPlayer(nullptr, [&] { ++errors; }).Play("https://fm.example");
    RunFrames(1);
    EXPECT_EQ(errors, 1);
}

TEST(HttpStatusNames, EveryRegisteredStatusHasItsNameAndOnlyTheOthersKeepTheirNumber)
{
    // Spells out names that could not be guessed from a common wording, such as
    // "RequestEntityTooLarge" for 413 and "Unused" for both 306 and 418.
    const std::pair<int, std::string_view> named[] = {
        {103, "EarlyHints"},
        {200, "OK"},
        {207, "MultiStatus"},
        {208, "AlreadyReported"},
        {226, "IMUsed"},
        {305, "UseProxy"},
        {306, "Unused"},
        {404, "NotFound"},
        {411, "LengthRequired"},
        {413, "RequestEntityTooLarge"},
        {414, "RequestUriTooLong"},
        {416, "RequestedRangeNotSatisfiable"},
        {417, "ExpectationFailed"},
        {418, "Unused"},
        {421, "MisdirectedRequest"},
        {422, "UnprocessableEntity"},
        {423, "Locked"},
        {424, "FailedDependency"},
        {425, "TooEarly"},
        {428, "PreconditionRequired"},
        {431, "RequestHeaderFieldsTooLarge"},
        {451, "UnavailableForLegalReasons"},
        {505, "HttpVersionNotSupported"},
        {506, "VariantAlsoNegotiates"},
        {507, "InsufficientStorage"},
        {508, "LoopDetected"},
        {510, "NotExtended"},
        {511, "NetworkAuthenticationRequired"},
    };
    for (const auto& [status, name] : named)
        EXPECT_EQ(HttpStatusName(status), name) << status;

    // The registry's statuses, range by range; everything else in 0 to 999 is unassigned.
    std::set<int> registered;
    // Both ends of each range belong to it. Gaps such as 419 and 509 therefore have to come back
    // as plain numbers.
    constexpr std::pair<int, int> ranges[] = {{100, 103}, {200, 208}, {226, 226}, {300, 308}, {400, 418}, {421, 426},
                                              {428, 429}, {431, 431}, {451, 451}, {500, 508}, {510, 511}};
    for (const auto& [first, last] : ranges) {
        for (int status = first; status <= last; ++status)
            registered.insert(status);
    }
    for (int status = 0; status < 1000; ++status) {
        const std::string name = HttpStatusName(status);
        if (registered.contains(status))
            EXPECT_THAT(name, MatchesRegex("[A-Z][A-Za-z]+")) << status;
        else
            EXPECT_EQ(name, std::to_string(status));
    }
}

using RadioUtils = SceneTest;

TEST_F(RadioUtils, UnscramblesAddressesWhateverTheStationId)
{
    Device.Settings.Set("radio_unscrambler", Json::Parse(R"({"key": "Key0123456789", "mix_multiplier": 29,
                                                             "position_multiplier": 11, "position_addend": 7})"));
    // Negative and extreme ids have to work as well, and the last two even share one scrambled
    // text.
    const std::pair<int32_t, const char*> scrambled[] = {
        {1234, "nbesyZuzt4Xj+Mqfn6/Kkpy/vY7Q6Pmfvs+Ej5qUrcY="},
        {-77, "7sTfuujAxPaQi7ns7Ny54e/Mzv2jm4rszbz3/Onn3rU="},
        {2000000000, "U3g3CVR9fgc1MgFbVmEFCVxwc0dSPjNUegZKQAFUYgg="},
        {INT32_MIN, "U3g3CVR9fgc1MgFbVmEFCVxwc0dSPjNUegZKQAFUYgg="},
    };
    for (const auto& [id, address] : scrambled)
        EXPECT_EQ(Utils::DecodeUrl(address, id), "https://fm.example/live") << id;
    // With the wrong station id the call throws instead of returning a garbled address.
    EXPECT_THROW(Utils::DecodeUrl(scrambled[0].second, 1), std::invalid_argument);
}

TEST_F(RadioUtils, ConvertsTextAndTime)
{
    using namespace std::string_literals;
    // The input holds a single byte, while "é" takes two in UTF-8, so each byte is read as one
    // character.
    EXPECT_EQ(Utils::Base64Decode("6Q=="), "é");
    // The bytes are UTF-16 with the low byte first, and the emoji takes two units. The s suffix
    // keeps the zero bytes, at which a plain literal would end.
    EXPECT_EQ(Utils::GetBytes("a€😀"), "a\0\xAC\x20\x3D\xD8\x00\xDE"s);
    // The extra unit at the end is half of a pair and becomes the replacement character.
    EXPECT_EQ(Utils::GetString("a\0\xAC\x20\x3D\xD8\x00\xDE\x3D\xD8"s), "a€😀\uFFFD");
    // Three bytes cannot form whole two-byte units.
    EXPECT_THROW(Utils::GetString("odd"), std::invalid_argument);

    Device.Clock.UtcOffset = 2h;
    // The clock is set in local time, so with an offset of two hours 18:46:41 is written as
    // 16:46:41 in UTC.
    Device.Clock.Set(Ticks::FromDate(1973, 7, 22, 18, 46, 41));
    EXPECT_EQ(Utils::NowWithOffset(), "1973-07-22T16:46:41Z");
    // This is one day and one second, so the count starts just a day before the clock's time and
    // not in 1970.
    EXPECT_EQ(Utils::GetUnixTimestamp(), 86'401);
    // Converting back gives local time and keeps the fraction: half a second more than the
    // timestamp lands half a second after now.
    EXPECT_EQ(Utils::UnixTimeStampToDateTime(86'401.5), Device.Clock.Now() + 500ms);
}

} // namespace
} // namespace Quorrel::Tavlo
