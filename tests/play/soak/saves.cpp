/*
 * Reaches the save files on disk without going through a running game. A save is a Json dump in
 * Base64, wrapped by SaveFile::Encode; EncodeSave takes these steps and ReadSave undoes them in
 * reverse. CopyWellUsedSaves has a game played to get a full set, keeps its bytes in memory, and
 * writes them to each folder it is given.
 */
#include "play/soak/saves.h"

#include "engine/data/encoding.h"
#include "engine/data/files.h"
#include "foundation/essentials/save_file.h"
#include "play/game_player.h"

#include <fmt/format.h>

namespace {

namespace fs = std::filesystem;
namespace SaveFile = Quorrel::Essentials::SaveFile;

constexpr char SepiaTheme[] = "6bf254d0-0f4c-43ac-97d9-53d9ce0c0780";

/// Two digits, one of them wrong, and a note that is clear of the middle of its cell.
void LeaveMarks(GamePlayer& player)
{
    player.MakeMistakes(1);
    // Asked for after the mistake, so that the list fits the board as it now stands.
    const std::vector<int> empty = player.EmptyCells();
    player.Enter(empty[0], player.Solution()[empty[0]]);
    // Pressed between the two entries: the first leaves a digit, the second a note.
    player.Press("Notes");
    player.Enter(empty[1], 1);
    player.LeaveGame();
}

std::map<std::string, std::string> MakeWellUsedSaves()
{
    GamePlayer player;
    player.Return(41, 1);
    player.PutRecord("themes_data", Json::Object({{"_CurrentTheme", SepiaTheme}}));
    player.PutRecord("user_lvt", Json::Object({{"_lvt", 4500}}));
    // Only a server would have the game write these two.
    player.PutRecord("OfflineData", Json::Object({{"_Requests", Json::List{"Some.Request;data"}}}));
    player.PutRecord("ServiceData", Json::Parse(R"({"_Tokens":{"keys":[1],"values":[{"_Token":"","_ExpireDate":-1}]},
                                                    "_Key":null,"_RegisteredAppVersion":"0.9"})"));
    player.ReachHome();
    player.Press("DailyChallengeButton");
    LeaveMarks(player);
    player.StartGame("Medium");
    LeaveMarks(player);
    player.Restart();

    std::map<std::string, std::string> saves;
    // The bytes are kept as they are, not decoded, so a copy is exactly what the game left after
    // its restart. A name added to SaveNames is read here too.
    for (const char* name : SaveNames)
        saves[name] = ReadFile(SavePath(player.DataFolder(), name));
    return saves;
}

} // namespace

fs::path SavePath(const fs::path& folder, std::string_view name)
{
    return folder / fmt::format("{}.dat", name);
}

Json ReadSave(const fs::path& file)
{
    if (!fs::exists(file))
        return {};
    const std::optional<std::string> text = FromBase64(SaveFile::Decode(ReadFile(file)));
    if (!text)
        throw std::runtime_error(file.string() + " is not a save file");
    return Json::Parse(*text);
}

std::string EncodeSave(const Json& record)
{
    return SaveFile::Encode(ToBase64(record.Dump()));
}

std::vector<std::string> FilesSetAside(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        // For "daily.dat.damaged" the extension is ".damaged", the first stem "daily.dat" and the
        // second "daily". The prefix test also accepts an ending with more behind it, such as
        // ".damaged2". The names come in no set order.
        if (file.extension().string().starts_with(".damaged"))
            names.push_back(file.stem().stem());
    }
    return names;
}

void CopyWellUsedSaves(const fs::path& folder)
{
    // Made at the first call and shared by later ones in the same process. Should the making
    // throw, the next call tries again.
    static const std::map<std::string, std::string> saves = MakeWellUsedSaves();
    fs::create_directories(folder);
    for (const auto& [name, bytes] : saves)
        WriteFile(SavePath(folder, name), bytes);
}
