/*
 * Keeps one settings record in memory and answers for it through static functions. Construction
 * loads the record, fills in defaults, subscribes to remote updates and copies the remote values,
 * in that order. The counters raised by the `Register` functions feed the checks that decide
 * whether an offer may be shown. Some setters save at once, and others rely on a later `Save`.
 */
#include "model/settings/settings_v1.h"

#include "engine/core/statics.h"
#include "foundation/analytics/mobile_services_manager.h"
#include "foundation/config/remote_config_manager.h"
#include "model/saturating.h"

namespace Brevanto::Sudoku {
namespace {

/// Only 0 is a multiple of 0.
bool IsMultiple(int64_t count, int64_t step)
{
    // Testing the step first avoids a division by zero. A count of 6 with step 3 gives true, 7
    // with step 3 gives false, and 7 with step 0 gives false.
    return (step == 0 ? count : count % step) == 0;
}

} // namespace

SettingsV1::SettingsV1() : Data_(SettingsV1Data::Load(SettingsV1Data::FileName))
{
    // Must come before the remote values are copied, or the defaults of a record with no counted
    // session would overwrite them.
    Data_.Initialize();
    RemoteConfigManager::OnRemoteConfigUpdated().Connect(*this, &SettingsV1::OnRemoteConfigUpdated);
    // Takes what the configuration holds now, and the connection above brings later updates. Both
    // work on `Data_` directly, since `Data()` would ask for the instance that is still being
    // built.
    OnRemoteConfigUpdated();
}

SettingsV1& SettingsV1::Instance()
{
    return Static<SettingsV1>();
}

bool SettingsV1::CanShowInterstitial()
{
    const SettingsV1Data& data = Data();
    // The comparison is strict: with 6 required victories, the seventh win is the first to pass.
    // The step then counts puzzle opens, not wins, so a step of 3 passes at 3, 6 and 9 opens.
    return data.TotalWins > data.InterstitialRequiredVictories &&
           IsMultiple(data.TotalPuzzleOpens, data.InterstitialVictoryStep);
}

bool SettingsV1::CanShowAppRater()
{
    return !AppRaterDisabled() && IsMultiple(TotalWins(), Data().AppRaterRequiredVictories);
}

void SettingsV1::Save()
{
    Data().Save(false);
}

void SettingsV1::SetLanguageCode(std::string code)
{
    Data().LanguageCode = std::move(code);
    Save();
}

void SettingsV1::RegisterWin()
{
    // Stops at the largest `int32_t` instead of overflowing.
    Increment(Data().TotalWins);
    Save();
}

void SettingsV1::RegisterPuzzleOpen()
{
    Increment(Data().TotalPuzzleOpens);
    Save();
}

void SettingsV1::DisableAppRater()
{
    Data().AppRaterDisabled = true;
    Save();
}

void SettingsV1::EnablePush()
{
    if (TotalWins() <= 0 || HasSeenPush())
        return;
    MobileServicesManager::Instance().AskForPermissions();
    MobileServicesManager::Instance().SetupMessaging();
    // Set whatever the player answered, so the request is not repeated.
    Data().HasSeenPush = true;
    Save();
}

void SettingsV1::RegisterSession()
{
    // Once a count above 0 has been saved, later loads no longer write the defaults.
    Increment(Data().SessionCount);
}

void SettingsV1::SetCampaignScoreThresholds(std::vector<float> newThresholds)
{
    Data().CampaignScoreThresholds = std::move(newThresholds);
}

void SettingsV1::OnRemoteConfigUpdated()
{
    using Remote = RemoteConfigManager;
    Remote::ParseAutoCompleteThreshold(Data_.AutoCompleteThreshold);
    Remote::ParseStartingHints(Data_.StartingHints);
    Remote::ParseDefaultRewardHints(Data_.DefaultRewardHints);
    Remote::ParseLevelAchievedRewardHints(Data_.LevelRewardHints);
    Remote::ParseGiftWins(Data_.GiftRewardHints);
    Remote::ParseDailyRewardHints(Data_.DailyCupRewardHints);
    Remote::ParseChallengeRewardHints(Data_.ChallengeRewardHints);
    Remote::ParseInterstitialWins(Data_.InterstitialRequiredVictories);
    Remote::ParseInterstitialWinStep(Data_.InterstitialVictoryStep);
    Remote::ParseAppRaterWins(Data_.AppRaterRequiredVictories);
    Remote::ParseErrorLimit(Data_.ErrorLimit);
    Remote::ParseAdHintReceived(Data_.AdHintReceived);
    Remote::ParseCampaignSequenceCount(Data_.CampaignSequenceCount);
    Remote::ParseCampaignSequenceStep(Data_.CampaignSequenceStep);
    // `emplace` discards the previous cascade and parses into a new one, so no old entries are
    // left among the new.
    Remote::ParseAdsCascade(Data_.AdCascade.emplace());
    RemoteConfigProcessed_ = true;
    Data_.Save(false);
}

} // namespace Brevanto::Sudoku
