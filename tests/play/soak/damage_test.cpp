// The game starts and plays whatever its saves hold, whatever its disk refuses and whatever its operator sends.

#include "engine/data/files.h"
#include "foundation/config/remote_config_manager.h"
#include "play/soak/distortion.h"
#include "play/soak/monkey.h"
#include "play/soak/saves.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Inflict only returns the new bytes, and the caller writes them. It reads the file, so the sound
// save must still be in place.
struct Damage {
    const char* Name;
    std::string (*Inflict)(const fs::path& file, Dice& dice);
};

// The length of this table sets how many files the short form damages, and the order decides which
// file meets which kind in a round.
constexpr Damage Damages[] = {
    {"emptied", [](const fs::path&, Dice&) { return std::string(); }},
    {"cut", [](const fs::path& file, Dice& dice) { return ReadFile(file).substr(0, dice.Below(fs::file_size(file))); }},
    {"with a bit flipped",
     [](const fs::path& file, Dice& dice) {
         std::string bytes = ReadFile(file);
         char& byte = bytes[dice.Below(std::ssize(bytes))];
         // The shift binds tighter than the exclusive or, so exactly one bit changes: 'A', 0x41,
         // with bit 1 flipped becomes 'C', 0x43.
         byte = static_cast<char>(byte ^ 1 << dice.Below(8));
         return bytes;
     }},
    {"with wrong kinds",
     [](const fs::path& file, Dice& dice) { return EncodeSave(WithWrongKinds(ReadSave(file), dice)); }},
    {"with wild values",
     [](const fs::path& file, Dice& dice) { return EncodeSave(WithWildValues(ReadSave(file), dice)); }},
};

/// For each file, something in it that the player would miss and that only play changes.
const std::map<std::string, std::string> Keepsakes{
    {"config_data", "_CurrentLanguage"}, {"settings_data", "_MusicToggle"},
    {"hint_data", "_GlobalHints"},       {"stats_data", "_TotalWinsRandom"},
    {"daily", "_InProgressPuzzles"},     {"random", "_ActiveGameState"},
    {"themes_data", "_CurrentTheme"},    {"user_lvt", "_lvt"},
    {"ServiceData", "_Tokens"},          {"OfflineData", "_Requests"},
};

// Values are compared as text. The damaged file is left out through `except`, since it may lose
// what it held.
std::map<std::string, std::string> ReadKeepsakes(GamePlayer& player, const std::string& except)
{
    std::map<std::string, std::string> values;
    for (const auto& [name, member] : Keepsakes) {
        if (name != except)
            values[name] = player.Record(name)[member].Dump();
    }
    return values;
}

// Holds names as well as bytes, so comparing two of these also reveals a file that was added or
// removed.
std::map<fs::path, std::string> ReadFolder(const fs::path& folder)
{
    std::map<fs::path, std::string> files;
    for (const fs::path& file : fs::directory_iterator(folder))
        files[file] = ReadFile(file);
    return files;
}

/// Opens both saved games, or new ones where they are gone.
void PlayALittle(GamePlayer& player)
{
    player.ReachHome();
    player.Press("DailyChallengeButton");
    player.WaitForBoard();
    player.LeaveGame();
    // Damage may have cost the player the saved game, and then there is nothing to continue.
    if (player.Find("ContinueGameButton"))
        player.Press("ContinueGameButton");
    else
        player.StartGame();
    player.Wait(3);
}

class DamagedSaves : public testing::TestWithParam<int> {};

// Five rounds give each file each kind of damage.
TEST_P(DamagedSaves, CostNoOtherFileAndTheGamePlays)
{
    Dice dice(GetParam());
    size_t turn = GetParam();
    for (const std::string name : std::span(SaveNames).first(IsSoaking() ? std::size(SaveNames) : std::size(Damages))) {
        // The round shifts the kinds along the files. In round 2 the file at index 4 gets kind 6 %
        // 5 = 1, which is "cut". In the short form's only round, the first five files get one kind
        // each.
        const Damage& damage = Damages[turn++ % std::size(Damages)];
        SCOPED_TRACE(fmt::format("{} {}", name, damage.Name));
        GamePlayer player;
        CopyWellUsedSaves(player.DataFolder());
        // Must be read before the damage is written, as the later reading is compared with it.
        const auto keepsakes = ReadKeepsakes(player, name);
        const fs::path file = SavePath(player.DataFolder(), name);
        WriteFile(file, damage.Inflict(file, dice));

        Monkey monkey(player, dice.Below(INT32_MAX));
        player.ReachHome();
        // Going to the background saves everything.
        player.Send("focus", {{"on", false}});
        player.Send("focus", {{"on", true}});
        EXPECT_EQ(ReadKeepsakes(player, name), keepsakes);
        // This also holds for an empty list: a damaged file that can still be read need not be set
        // aside, but no other file may be.
        EXPECT_THAT(FilesSetAside(player.DataFolder()), testing::Each(name));

        PlayALittle(player);
        if (IsSoaking()) {
            EXPECT_NO_THROW(monkey.Play(40));
        }
    }
}

// Ten rounds over five kinds give each file each kind twice.
INSTANTIATE_TEST_SUITE_P(Soak, DamagedSaves, testing::Range(0, IsSoaking() ? 10 : 1));

// Expects a folder that already holds saves and a player whose writes to it will fail. Both
// storage tests arrange that before they call it.
void PlayWithoutSaving(GamePlayer& player)
{
    const auto before = ReadFolder(player.DataFolder());
    Monkey monkey(player, 0);
    monkey.ToleratedError = "Could not save";
    PlayALittle(player);
    EXPECT_NO_THROW(monkey.Play(IsSoaking() ? 1000 : 20));
    player.Restart();
    // An empty list would pass here, so the count below is what proves that saving was tried and
    // did fail.
    EXPECT_THAT(player.TakeErrors(), testing::Each(testing::StartsWith(monkey.ToleratedError)));
    EXPECT_GT(monkey.ErrorsTolerated, 0);
    // A failed save may leave neither a changed file nor a half-written new one behind.
    EXPECT_EQ(ReadFolder(player.DataFolder()), before);
}

TEST(SoakStorage, AReadOnlyFolderKeepsItsSavesAndTheGamePlays)
{
    GamePlayer player;
    // Root is held to permissions only without this capability.
    if (::geteuid() == 0) {
        player.Launcher = {"setpriv", "--bounding-set=-dac_override", "--inh-caps=-dac_override"};
        // Tries the same restriction on a harmless command first, so that a system which refuses
        // it skips the test instead of failing it.
        if (ChildProcess({"setpriv", player.Launcher[1], "true"}).Wait() != 0)
            GTEST_SKIP() << "Root may write anywhere, and cannot give that up here";
    }
    CopyWellUsedSaves(player.DataFolder());
    // Done after the copy, which needs to write here. Without this permission on the folder, no
    // file in it can be created, renamed or removed.
    fs::permissions(player.DataFolder(), fs::perms::owner_write, fs::perm_options::remove);
    // Catches whatever is thrown, so that the next line still gives the permissions back.
    EXPECT_NO_THROW(PlayWithoutSaving(player));
    fs::permissions(player.DataFolder(), fs::perms::owner_all);
}

// With a limit of no bytes a file can be made but not filled, as on a full disk; and that takes no privilege.
TEST(SoakStorage, AFullDiskKeepsItsSavesAndTheGamePlays)
{
    GamePlayer player;
    // Going over the limit raises SIGXFSZ, which would end the game. Ignored here, it stays
    // ignored across `exec`, and the write fails with an error instead. The script's `$0` and `$@`
    // are the command that follows it. The limit binds the game alone, so the test itself can
    // still copy the saves.
    player.Launcher = {"sh", "-c", R"(trap '' XFSZ; ulimit -f 0; exec "$0" "$@")"};
    CopyWellUsedSaves(player.DataFolder());
    PlayWithoutSaving(player);
}

// HostileValue parses the default of each key, so a key listed here must have one that is valid
// JSON.
constexpr const char* RemoteKeys[] = {"r_autocomplete_threshold",
                                      "r_ad_hint_received",
                                      "r_default_reward_hints",
                                      "r_default_reward_if_used_hints",
                                      "r_starting_hints",
                                      "r_AdsCascade",
                                      "r_apprater_requiredwins",
                                      "r_dailycup_reward_hints",
                                      "r_error_limit",
                                      "r_interstitial_requiredwins",
                                      "r_interstitial_win_step",
                                      "r_gift_reward_hints",
                                      "r_game_default_settings",
                                      "r_default_settings",
                                      "r_local_push",
                                      "r_IDFA",
                                      "r_missions",
                                      "r_extra_hints",
                                      "r_levelachived_reward_hints",
                                      "r_challenge_reward_hints",
                                      "r_campaignSequenceCount",
                                      "r_campaignSequenceStep",
                                      "r_campaign_gift_step",
                                      "r_campaign_level_cycle",
                                      "r_campaign_challenge_step"};

std::string HostileValue(const char* key, Dice& dice)
{
    constexpr const char* Malformed[] = {"",          "{", "null", "[]", "-", "1e99", "0x10", "99999999999999999999",
                                         "4294967295"};
    // A fifth of the values are these texts. Of the other 80 percent, 15 in 100 get wrong kinds,
    // which makes 12 percent overall, and 68 percent get wild values.
    if (dice.Percent(20))
        return dice.Pick(Malformed);
    const Json sound = Json::Parse(Brevanto::RemoteConfigManager::GetDefaultValue(key));
    return (dice.Percent(15) ? WithWrongKinds(sound, dice) : WithWildValues(sound, dice)).Dump();
}

class HostileRemoteValues : public testing::TestWithParam<int> {};

TEST_P(HostileRemoteValues, TakeNoHintsAndTheGamePlays)
{
    Dice dice(GetParam());
    Json::Members values;
    for (const char* key : RemoteKeys)
        values.emplace_back(key, HostileValue(key, dice));
    SCOPED_TRACE(Json(values).Dump().substr(0, 3000));

    GamePlayer player;
    // Odd rounds start from a well-used player and even ones from a new one, so the short form,
    // which has only round 0, plays as a new player.
    if (GetParam() % 2 == 1)
        CopyWellUsedSaves(player.DataFolder());
    Monkey monkey(player, GetParam(), player.RemoteOptions(values));
    // The lowest count of hints that the next look may find. Each hint used lowers it by one, and
    // each look then sets it to the count found. After 5 hints and one use, 4 passes and becomes
    // the new floor, while 3 throws. It is never taken as less than 0, so a negative count throws
    // too.
    int64_t least = 0;
    monkey.Inspect = [&] {
        least -=
            std::ranges::count_if(player.Analytics(), [](const auto& name) { return name.starts_with("Used_hint"); });
        const Json hints = player.Record("hint_data")["_GlobalHints"];
        if (!hints.IsNull() && hints.AsInteger() < std::max<int64_t>(std::exchange(least, hints.AsInteger()), 0))
            throw std::runtime_error("Hints were taken away, down to " + hints.Dump());
    };
    monkey.Play(IsSoaking() ? 400 : 100);
    // The game must not have written a hostile value into a save that it then could not read.
    EXPECT_THAT(FilesSetAside(player.DataFolder()), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Soak, HostileRemoteValues, testing::Range(0, IsSoaking() ? 30 : 1));

} // namespace
