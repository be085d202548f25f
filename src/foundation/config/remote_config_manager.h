// The rules and defaults that an operator can change without a release, and the built-in value of each.

#pragma once

#include "engine/core/signal.h"
#include "engine/data/json.h"
#include "foundation/config/ad_cascade.h"
#include "foundation/config/remote_config_var.h"
#include "foundation/config/remote_records.h"
#include "foundation/essentials/manager.h"

#include <functional>
#include <map>

namespace Brevanto {

/// A reader answers the value activated last, in this run or an earlier one. Where there is none, or it does not parse,
/// it answers the built-in default.
class RemoteConfigManager final : public Manager<RemoteConfigManager> {
public:
    /// A content file with a JSON object of keys and defaults, one to a line. Only the development operations read it.
    std::string remoteConfigDefaultValuesJSON;

    void Describe(Fields& fields) override { fields("remoteConfigDefaultValuesJSON", remoteConfigDefaultValuesJSON); }

    /// Hands over the defaults and starts a fetch, which nothing waits for.
    void Initialize() override;
    void FetchDataAsync();
    void RefreshRometeConfig();

    /// Raised after every activation, whether or not the fetch succeeded.
    static Signal<>& OnRemoteConfigUpdated();
    static bool IsInitialized();
    static std::string& Version();

    /// Keeps the low 32 bits of a 64-bit value.
    static void ParseVar(int32_t& var, std::string_view key);
    static void ParseVar(std::string& var, std::string_view key);

    template <Record T>
    static void ParseVar(T& var, std::string_view key)
    {
        ParseRecord(key, [&var](std::string_view json) { var = FromJson<T>(json); });
    }

    static void ParseAutoCompleteThreshold(int32_t& var) { ParseVar(var, R_AUTOCOMPLETE_THRESHOLD); }
    static void ParseAdHintReceived(int32_t& var) { ParseVar(var, R_AD_HINT_RECEIVED); }
    static void ParseDefaultRewardHints(int32_t& var) { ParseVar(var, R_DEFAULT_REWARD_HINTS); }
    static void ParseCampaignSequenceCount(int32_t& var) { ParseVar(var, R_CAMPAIGNSEQUENCECOUNT); }
    static void ParseCampaignSequenceStep(int32_t& var) { ParseVar(var, R_CAMPAIGNSEQUENCESTEP); }
    static void ParseStartingHints(int32_t& var) { ParseVar(var, R_STARTING_HINTS); }
    static void ParseCampaignGiftStep(int32_t& var) { ParseVar(var, R_CAMPAIGN_GIFT_STEP); }
    static void ParseAppRaterWins(int32_t& var) { ParseVar(var, R_APPRATER_REQUIREDWINS); }
    static void ParseCampaignChallengeStep(int32_t& var) { ParseVar(var, R_CAMPAIGN_CHALLENGE_STEP); }
    static void ParseLevelAchievedRewardHints(int32_t& var) { ParseVar(var, R_LEVELACHIVED_REWARD_HINTS); }
    static void ParseDailyRewardHints(int32_t& var) { ParseVar(var, R_DAILYCUP_REWARD_HINTS); }
    static void ParseErrorLimit(int32_t& var) { ParseVar(var, R_ERROR_LIMIT); }
    static void ParseInterstitialWins(int32_t& var) { ParseVar(var, R_INTERSTITIAL_REQUIREDWINS); }
    /// The daily gift's reward, in hints.
    static void ParseGiftWins(int32_t& var) { ParseVar(var, R_GIFT_REWARD_HINTS); }
    static void ParseChallengeRewardHints(int32_t& var) { ParseVar(var, R_CHALLENGE_REWARD_HINTS); }
    static void ParseInterstitialWinStep(int32_t& var) { ParseVar(var, R_INTERSTITIAL_WIN_STEP); }

    static void ParseDefaultRewardIfUsedHints(std::string& var) { ParseVar(var, R_DEFAULT_REWARD_IF_USED_HINTS); }
    static void ParseAdsCascade(Quorrel::Ads::AdCascade& var) { ParseVar(var, R_ADSCASCADE); }
    static void ParseCampaignScoreThreshold(std::string& var) { ParseVar(var, R_CAMPAIGNSCORETHRESHOLDS); }
    static void ParseGameDefaultSettings(RC_GameDefaultSettings& var) { ParseVar(var, R_GAME_DEFAULT_SETTINGS); }
    static void ParseDefaultSettings(RC_DefaultSettings& var) { ParseVar(var, R_DEFAULT_SETTINGS); }
    static void ParseLocalPush(RC_LocalPush& var) { ParseVar(var, R_LOCAL_PUSH); }
    static void ParseIDFA(RC_IDFA& var) { ParseVar(var, R_IDFA); }
    static void ParseMissions(RC_Missions& var) { ParseVar(var, R_MISSIONS); }
    static void ParseExtraHints(RC_ExtraHints& var) { ParseVar(var, R_EXTRA_HINTS); }

    /// Empty for a key that has none.
    static std::string GetDefaultValue(std::string_view key);

    /// Development: adds each member of `remoteConfigDefaultValuesJSON` as JSON text. Answers whether all were added.
    bool ProcessDefaultValues(std::map<std::string, std::string>& defaults) const;

    /// Development: writes `remoteConfigDefaultValuesJSON` to "RCVariables.txt" in the working folder, as the source of
    /// the defaults table.
    void PrintVariables(bool printArray, bool printKeys) const;

private:
    static const std::vector<RemoteConfigVar<std::string>>& RemoteConfigVarString();
    static void ParseRecord(std::string_view key, const std::function<void(std::string_view)>& read);

    static constexpr const char* R_AUTOCOMPLETE_THRESHOLD = "r_autocomplete_threshold";
    static constexpr const char* R_AD_HINT_RECEIVED = "r_ad_hint_received";
    static constexpr const char* R_DEFAULT_REWARD_HINTS = "r_default_reward_hints";
    static constexpr const char* R_DEFAULT_REWARD_IF_USED_HINTS = "r_default_reward_if_used_hints";
    static constexpr const char* R_CAMPAIGNSEQUENCECOUNT = "r_campaignSequenceCount";
    static constexpr const char* R_CAMPAIGNSEQUENCESTEP = "r_campaignSequenceStep";
    static constexpr const char* R_STARTING_HINTS = "r_starting_hints";
    static constexpr const char* R_CAMPAIGN_GIFT_STEP = "r_campaign_gift_step";
    static constexpr const char* R_ADSCASCADE = "r_AdsCascade";
    static constexpr const char* R_CAMPAIGN_LEVEL_CYCLE = "r_campaign_level_cycle";
    static constexpr const char* R_APPRATER_REQUIREDWINS = "r_apprater_requiredwins";
    static constexpr const char* R_CAMPAIGN_CHALLENGE_STEP = "r_campaign_challenge_step";
    static constexpr const char* R_LEVELACHIVED_REWARD_HINTS = "r_levelachived_reward_hints";
    static constexpr const char* R_DAILYCUP_REWARD_HINTS = "r_dailycup_reward_hints";
    static constexpr const char* R_ERROR_LIMIT = "r_error_limit";
    static constexpr const char* R_INTERSTITIAL_REQUIREDWINS = "r_interstitial_requiredwins";
    static constexpr const char* R_GIFT_REWARD_HINTS = "r_gift_reward_hints";
    static constexpr const char* R_CHALLENGE_REWARD_HINTS = "r_challenge_reward_hints";
    static constexpr const char* R_CAMPAIGNSCORETHRESHOLDS = "r_campaignScoreThresholds";
    static constexpr const char* R_INTERSTITIAL_WIN_STEP = "r_interstitial_win_step";
    static constexpr const char* R_GAME_DEFAULT_SETTINGS = "r_game_default_settings";
    static constexpr const char* R_DEFAULT_SETTINGS = "r_default_settings";
    static constexpr const char* R_LOCAL_PUSH = "r_local_push";
    static constexpr const char* R_IDFA = "r_IDFA";
    static constexpr const char* R_MISSIONS = "r_missions";
    static constexpr const char* R_EXTRA_HINTS = "r_extra_hints";
};

} // namespace Brevanto
