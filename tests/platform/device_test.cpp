// Locales, hashes, links, reachability and what the desktop says of itself.

#include "engine/data/encoding.h"
#include "platform/desktop/desktop_device_info.h"
#include "platform/desktop/system_clock.h"
#include "support/test_device.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

using namespace Platform;

TEST(Locale, FindsCulturesAndCasesByThem)
{
    QtLocale locale("pt-BR");
    EXPECT_EQ(locale.LanguageCode(), "pt");
    EXPECT_EQ(locale.CountryCode(), "BR");
    // This locale names no real language, so the culture falls back to American English.
    EXPECT_EQ(QtLocale("C").DeviceCulture().Name(), "en-US");

    EXPECT_EQ(locale.FindCulture("pt-br")->Name(), "pt-BR");
    // A language alone is enough, in any case. Turkish keeps dotted and dotless i apart, so the
    // small dotted one becomes İ, whereas the invariant culture below gives a plain I.
    EXPECT_EQ(locale.FindCulture("TR")->ToUpper("diğer ılık"), "DİĞER ILIK");
    EXPECT_EQ(locale.InvariantCulture().ToUpper("diğer"), "DIĞER");
    // An unknown country or a script is not cut back to its language: en-zz finds nothing,
    // although en by itself is a language.
    for (const char* code : {"", "xx", "zh-hans", "en-zz"})
        EXPECT_EQ(locale.FindCulture(code), nullptr) << code;
}

TEST(Locale, WritesDatesInTheDevicesLanguage)
{
    // Not used by name again, but it sets the current culture read below, so it must stay in
    // scope.
    const QtLocale locale("de-DE");
    const Ticks moment = Ticks::FromDate(2025, 3, 7, 18, 5, 9);
    EXPECT_EQ(CurrentCulture().FormatDate(moment, "dd MMMM yyyy, HH:mm"), "07 März 2025, 18:05");
    EXPECT_EQ(CurrentCulture().LongDate(moment), "Freitag, 7. März 2025");
    EXPECT_EQ(CurrentCulture().DateAndTime(moment), "07.03.25 18:05:09");
    // Days count from Sunday, so 0 and 2 are Sonntag and Dienstag.
    EXPECT_EQ(CurrentCulture().ShortestDayName(0) + CurrentCulture().ShortestDayName(2), "SD");
}

TEST(Hashes, MatchThePublishedVectors)
{
    const QtHashes hashes;
    // The hashes return raw bytes, which are turned into lower-case hex to compare with the
    // published text.
    EXPECT_EQ(ToHex(hashes.Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(hashes.HmacSha1("Jefe", "what do ya want for nothing?")),
              "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
}

TEST(Links, OnlyWebAndMailLinksOpen)
{
    TestDevice device;
    // The scheme is matched without regard to case, and the link is passed on as written. The
    // empty text, the file link and the option must not reach the system at all.
    for (const char* url : {"", "file:///etc/passwd", "--help", "HTTPS://a.example", "mailto:a@b.example"})
        Links::Current().Open(url);
    EXPECT_THAT(device.Journal.Names("url"), testing::ElementsAre("HTTPS://a.example", "mailto:a@b.example"));
}

TEST(Reachability, IsOfflineExactlyWhileNoGamesHostIsSet)
{
    TestDevice device;
    // Asks anew each time, so that a change of the setting shows at once. A host being set is
    // enough, as nothing is contacted, and an empty one counts as none.
    const auto status = [] { return Reachability::Current().Status(); };
    EXPECT_EQ(status(), ReachabilityStatus::Offline);
    device.Settings.Set("games_api_host", "http://127.0.0.1:9");
    EXPECT_EQ(status(), ReachabilityStatus::NetVerified);
    device.Settings.Set("games_api_host", "");
    EXPECT_EQ(status(), ReachabilityStatus::Offline);
}

TEST(Desktop, LocalTimeFollowsTheTimeZone)
{
    const SystemClock clock;
    ::setenv("TZ", "XXX-5:30", 1);
    // In the TZ variable the sign is reversed: minus 5:30 lies east of Greenwich, so local time is
    // 330 minutes ahead. The two clock readings are a moment apart, hence the rounding to minutes.
    const TickSpan offset = clock.Now() - clock.UtcNow();
    ::unsetenv("TZ");
    EXPECT_EQ(std::chrono::round<std::chrono::minutes>(offset).count(), 330);
}

TEST(Desktop, EachInstallationHasAnIdOfItsOwn)
{
    // The device lives only for the call, so each call is a new installation with storage of its
    // own. The id is returned by value and outlives it.
    const auto install = [] {
        const TestDevice device;
        return DesktopDeviceInfo().DeviceId();
    };
    EXPECT_THAT(install(), testing::AllOf(testing::SizeIs(32), testing::Ne(install())));
}

TEST(Logging, OffLeavesOnlyNoticesAndFaultsUnlessVerbose)
{
    for (const bool verbose : {false, true}) {
        // A new device in each round must switch the log back on after the previous round turned
        // it off.
        const TestDevice device({.Verbose = verbose});
        EXPECT_TRUE(IsLoggingEnabled()) << "each run starts with the log on";
        // As the start-up does.
        SetLoggingEnabled(false);
        LogInfo("info");
        LogWarning("warning");
        LogError("error");
        LogNotice("notice");
        LogFault("fault");
        // Lines are expected in the order they were logged. Verbose overrides the switch; without
        // it only notices and faults pass.
        const std::vector<std::string> kept =
            verbose ? std::vector<std::string>{"info", "warning", "error", "notice", "fault"}
                    : std::vector<std::string>{"notice", "fault"};
        EXPECT_EQ(device.Log.Lines(), kept) << verbose;
    }
}

} // namespace
