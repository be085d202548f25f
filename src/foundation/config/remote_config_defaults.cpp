// The built-in value of every remote key, and the development operations that help to maintain them.

#include "engine/core/log.h"
#include "engine/data/content.h"
#include "engine/data/strings.h"
#include "foundation/config/remote_config_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace Brevanto {
namespace {

// Turns a quoted JSON key into the name of its constant. Quotes become spaces, which the trim
// removes together with the indentation, so `  "r_AdsCascade"` becomes `R_ADSCASCADE`. This works
// only while each constant is its key in upper case.
std::string ConstantName(std::string_view quotedKey)
{
    return AsciiUpper(Trim(ReplaceAll(quotedKey, "\"", " ")));
}

} // namespace

// Built on the first call and kept for the rest of the run, so the reference stays valid. Each
// default is held as text, even a number or a record, because remote values arrive as text and
// both go through the same parsing. A new key needs its constant in the header and a row here, or
// its fallback is an empty string.
const std::vector<RemoteConfigVar<std::string>>& RemoteConfigManager::RemoteConfigVarString()
{
    // "levels" and "games" name no field, so those two conditions parse to zero and always hold.
    static const std::vector<RemoteConfigVar<std::string>> table{
        {R_AUTOCOMPLETE_THRESHOLD, "9"},
        {R_AD_HINT_RECEIVED, "2"},
        {R_DEFAULT_REWARD_HINTS, "1"},
        {R_DEFAULT_REWARD_IF_USED_HINTS, "true"},
        {R_CAMPAIGNSEQUENCECOUNT, "10"},
        {R_CAMPAIGNSEQUENCESTEP, "3"},
        {R_STARTING_HINTS, "3"},
        {R_CAMPAIGN_GIFT_STEP, "6"},
        {R_ADSCASCADE, R"({"Banners":"adsrc_premium,adsrc,adsrc_alt",)"
                       R"("Interstitials":"adsrc_premium,adsrc,adsrc_alt",)"
                       R"("Rewarded":"adsrc,adsrc_alt"})"},
        {R_CAMPAIGN_LEVEL_CYCLE, "9"},
        {R_APPRATER_REQUIREDWINS, "2"},
        {R_CAMPAIGN_CHALLENGE_STEP, "5"},
        {R_LEVELACHIVED_REWARD_HINTS, "3"},
        {R_DAILYCUP_REWARD_HINTS, "3"},
        {R_ERROR_LIMIT, "5"},
        {R_INTERSTITIAL_REQUIREDWINS, "2"},
        {R_GIFT_REWARD_HINTS, "2"},
        {R_CHALLENGE_REWARD_HINTS, "4"},
        {R_CAMPAIGNSCORETHRESHOLDS, "1.15;1.3;1.45"},
        {R_INTERSTITIAL_WIN_STEP, "1"},
        {R_GAME_DEFAULT_SETTINGS, R"({"Numbers_On_Top":false,"Board_Animations":1})"},
        {R_DEFAULT_SETTINGS, R"({"Quick_Mark":true,"Autocomplete":true,"Animated_Highlights":true})"},
        {R_LOCAL_PUSH, R"({"game_progress":{"is_available":true,"type":1,"time_before_sending_in_seconds":3600,)"
                       R"("availability_conditions":{"session":0,"wins":1},)"
                       R"("title_key":"LOCAL_PUSH_GAME_TITLE","text_key":"LOCAL_PUSH_GAME_TEXT"},)"
                       R"("daily_progress":{"is_available":true,"type":1,"time_before_sending_in_seconds":5400,)"
                       R"("availability_conditions":{"session":0,"wins":1},)"
                       R"("title_key":"LOCAL_PUSH_GAME_DAILY_TITLE","text_key":"LOCAL_PUSH_GAME_TEXT"}})"},
        {R_IDFA, R"({"ask_on_startup":true,"availability_conditions":{"session":0,"levels":10}})"},
        {R_MISSIONS, R"({"is_available":true,"availability_conditions":{"session":0,"wins":2},)"
                     R"("hints_per_completed_mission":1,"show_interval":2,"no_error_mission_odds":50,)"
                     R"("time_limit_mission_odds":50,"use_close_button":false})"},
        {R_EXTRA_HINTS, R"({"is_available":true,"availability_conditions":{"session":0,"games":10},)"
                        R"("hints_offered":3,"show_interval":20})"},
    };
    return table;
}

std::string RemoteConfigManager::GetDefaultValue(std::string_view key)
{
    const auto& table = RemoteConfigVarString();
    // The match is exact and case-sensitive: "r_IDFA" is found, "r_idfa" is not.
    const auto entry = std::ranges::find(table, key, &RemoteConfigVar<std::string>::key);
    return entry == table.end() ? std::string() : entry->defaultValue;
}

// Adds to whatever the map already holds and never overwrites. The first key that is already
// present stops the walk and gives false, but the members added before it stay in the map, so a
// caller that gets false may hold a partial result.
bool RemoteConfigManager::ProcessDefaultValues(std::map<std::string, std::string>& defaults) const
{
    if (remoteConfigDefaultValuesJSON.empty())
        return false;
    try {
        const Json json = Json::Parse(ReadContent(remoteConfigDefaultValuesJSON));
        return std::ranges::all_of(json.AsObject(), [&defaults](const auto& member) {
            // `Dump` writes JSON text, so a member whose value is a string keeps its quotes,
            // unlike the same default in the table.
            return defaults.emplace(member.first, member.second.Dump()).second;
        });
    } catch (const std::exception&) {
        return false;
    }
}

// Works on lines of text and not on parsed JSON, which is why the content file must hold one
// member to a line. For example, the line `"r_error_limit": "5",` becomes `{R_ERROR_LIMIT, "5"}`.
// Neither flag has an effect.
void RemoteConfigManager::PrintVariables(bool, bool) const
{
    std::vector<std::string> entries;
    for (std::string& line : Split(ReadContent(remoteConfigDefaultValuesJSON), '\n')) {
        // The first colon ends the key, and later ones, as in a nested record, stay in the value.
        // Lines without a colon, such as the outer braces, are skipped.
        const size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        // The join below puts its own commas between the entries, so the one from the JSON line
        // has to go.
        if (line.ends_with(','))
            line.pop_back();
        entries.push_back(fmt::format("    {{{},{}}}", ConstantName(line.substr(0, colon)), line.substr(colon + 1)));
    }

    std::ofstream file("RCVariables.txt");
    file << fmt::format("static const std::vector<RemoteConfigVar<std::string>> table{{\n{}\n}};\n",
                        fmt::join(entries, ",\n"));
    // Flushing before the test brings out errors in buffered output; a file that did not open
    // fails here as well.
    if (!file.flush())
        LogFault("Could not write RCVariables.txt");
}

} // namespace Brevanto
