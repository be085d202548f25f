// The records of settings, hints and counters.

#include "foundation/config/remote_config_manager.h"
#include "model/progress/statistics_manager.h"
#include "model/settings/config_data.h"
#include "model/settings/hint_data.h"
#include "model/settings/settings_v1.h"
#include "model_fixture.h"
#include "support/scene_test.h"

namespace Brevanto::Sudoku {
namespace {

using RecordsTest = ModelTest;

TEST_F(RecordsTest, SettingsHaveTheirDefaultsWhenTheFileIsLostOrItsLimitIsNonsense)
{
    // Nothing has been stored yet, so this load shows the defaults.
    SettingsData settings = SettingsData::Load("settings_data");
    EXPECT_TRUE(settings.MusicToggle && settings.ErrorLimitToggle && !settings.NumberCountToggle);

    // The valid toggle is taken from the file, while the negative limit falls back to 3.
    Store("settings_data", Json::Object({{"_MusicToggle", false}, {"_ErrorLimitCount", -2}}));
    settings = SettingsData::Load("settings_data");
    EXPECT_FALSE(settings.MusicToggle);
    EXPECT_EQ(settings.ErrorLimitCount, 3);

    // Initialize puts the defaults back over the loaded values, so the music toggle is on again in
    // the file.
    settings.Initialize();
    settings.Save(false);
    EXPECT_EQ(Stored("settings_data")["_MusicToggle"], true);
}

TEST_F(RecordsTest, ConfigurationKeepsItsNestedRecords)
{
    ConfigData config = ConfigData::Load("config_data");
    // One value is changed two levels down and one in another record, to show that nested records
    // are written and read back with the rest.
    config.Mission.AvailabilityConditions.wins = 4;
    config.Banners_Availability.levels = 9;
    config.Save(false);

    const Json file = Stored("config_data");
    // The whole text is compared, so the nested names, their order and the untouched defaults are
    // all fixed here.
    EXPECT_EQ(
        file["_Mission"].Dump(),
        R"({"Available":false,"AvailabilityConditions":{"session":0,"wins":4},"HintsPerCompleted":1,"ShowInterval":2,"GamesWhenShown":0})");
    EXPECT_EQ(file["_LastSentLocalPush"], -1);
    EXPECT_EQ(ToJson(ConfigData::Load("config_data")), ToJson(config));
}

TEST_F(RecordsTest, HintsAreSavedAtOnceAndNeverWrapAround)
{
    HintData hints = HintData::Load("hint_data");
    hints.UseHint();
    // The file is read without any call to Save, so UseHint must have written it.
    EXPECT_EQ(Stored("hint_data")["_GlobalHints"], 0);
    hints.AddHints(3);
    // Adding this to the 3 already there would overflow an int. The count stops at the maximum
    // instead.
    hints.AddHints(INT32_MAX);
    EXPECT_EQ(Stored("hint_data")["_GlobalHints"], INT32_MAX);

    // Taking one from the lowest int would wrap around to a huge number of hints. The count comes
    // out as 0.
    hints.GlobalHints = INT32_MIN;
    hints.UseHint();
    EXPECT_EQ(hints.GlobalHints, 0);
}

TEST_F(RecordsTest, OlderSettingsTakeTheRemoteValuesAtFirstUseAndAtEachUpdate)
{
    // The file holds a hidden timer, a mistake limit and an empty cascade. The first access below
    // loads it and brings in the remote values, so the cascade is no longer empty.
    Store("settings", Json::Object({{"ShowTimer", false}, {"MistakeLimit", true}, {"AdCascade", Json::Object()}}));
    EXPECT_EQ(SettingsV1::ErrorLimit(), 5);
    EXPECT_EQ(SettingsV1::LanguageCode(), "en");
    EXPECT_GT(SettingsV1::AdCascade()->Length(), 0);
    EXPECT_TRUE(SettingsV1::ShowTimer()) << "back at its default while no session is counted";
    EXPECT_TRUE(SettingsV1::MistakeLimit());

    // With the file gone, whatever is read after the event must have been written by the event's
    // own handler.
    SaveFile::Delete(SaveFile::PathOf("settings"));
    RemoteConfigManager::OnRemoteConfigUpdated().Raise();
    EXPECT_EQ(Stored("settings")["AdHintReceived"], 2);
}

TEST_F(RecordsTest, OlderAdAndRatingRulesFollowTheWins)
{
    std::string allowed;
    for (int wins = 1; wins <= 4; ++wins) {
        SettingsV1::RegisterWin();
        // Each win adds two digits, the interstitial first and the rater second.
        allowed += fmt::format("{:d}{:d} ", SettingsV1::CanShowInterstitial(), SettingsV1::CanShowAppRater());
    }
    // The interstitial is allowed from the third win on, and the rater after the second and
    // fourth.
    EXPECT_EQ(allowed, "00 01 10 11 ");
    // The rater was allowed after the fourth win, so the refusal below comes from this call.
    SettingsV1::DisableAppRater();
    EXPECT_FALSE(SettingsV1::CanShowAppRater());
}

using CountersTest = SceneTest;

TEST_F(CountersTest, PushIsAskedForOnlyAfterAWin)
{
    // Before the first win the request is ignored and must not count as seen. The same call after
    // a win is recorded, and the record is read back from the file.
    SettingsV1::EnablePush();
    EXPECT_FALSE(SettingsV1::HasSeenPush());
    SettingsV1::RegisterWin();
    SettingsV1::EnablePush();
    EXPECT_TRUE(SettingsV1Data::Load("settings").HasSeenPush);
}

TEST_F(CountersTest, LifetimeCountersAreSavedAtEveryCountAndTheSessionsStartAtZero)
{
    StatisticsManager& manager = StatisticsManager::Instance();
    // The totals are loaded here, before anything is counted. Every check of the saved record
    // below follows directly on a count, with no separate save.
    manager.Initialize();
    StatisticsManager::LogSession();
    EXPECT_EQ(StatsData::Load("stats_data").TotalSessions, 1);
    // The first call is a win in the daily mode and the second a loss in the random mode, as the
    // totals further down show.
    StatisticsManager::LogGameOver(true, true);
    StatisticsManager::LogGameOver(false, false);
    EXPECT_TRUE(StatisticsManager::StatsData().IsFirstSession());
    EXPECT_EQ(StatsData::Load("stats_data").TotalGames, 2);
    StatisticsManager::LogAD();
    EXPECT_EQ(StatsData::Load("stats_data").TotalADs, 1);

    // A second Initialize stands for another launch: the lifetime totals go on, with two sessions
    // now, while the session's own counters return to zero.
    manager.Initialize();
    StatisticsManager::LogSession();
    EXPECT_EQ(
        ToJson(StatisticsManager::StatsData()),
        R"({"_TotalSessions":2,"_TotalADs":1,"_TotalGames":2,"_TotalWinsRandom":0,"_TotalWinsDaily":1,"_TotalLosesRandom":1,"_TotalLosesDaily":0})");
    EXPECT_EQ(StatisticsManager::SessionData().TotalGames, 0);

    // One win was on record, so the 0 below shows that the totals in memory are cleared as well.
    manager.DeleteData();
    EXPECT_EQ(StatisticsManager::StatsData().TotalWins(), 0);
}

} // namespace
} // namespace Brevanto::Sudoku
