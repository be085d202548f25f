/*
 * Plays the game through the driver as a person would, by waiting, finding objects and tapping
 * them, and reads saved records to learn what the screen does not tell. The menu methods build on
 * `Press`, which waits out the click guard before its tap. The board methods combine `Look`, for
 * what is drawn, with the solution of the saved game whose givens match. Records have to be put
 * before the run begins, and moves need a board that takes them, so `Enter`, `MakeMistakes` and
 * `Solve` call `WaitForBoard` before they tap.
 */
#include "play/game_player.h"

#include "engine/data/strings.h"
#include "model/puzzle/puzzle_state.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace {

Vec2 CentreOf(const Json& cell)
{
    const auto [x, y, width, height] = FromJsonTree<std::array<float, 4>>(cell["rect"]);
    return {x + width / 2, y + height / 2};
}

} // namespace

std::vector<std::string> GamePlayer::RemoteOptions(Json::Members values) const
{
    // The settings file holds the path of the remote file, so that one has to be written first.
    const std::string remote = Temp.Put("remote.json", Json(std::move(values)).Dump());
    return {"--settings", Temp.Put("settings.json", Json::Object({{"remote_config", remote}}).Dump())};
}

void GamePlayer::UseRemoteValues(Json::Members values, std::vector<std::string> options)
{
    std::ranges::move(RemoteOptions(std::move(values)), std::back_inserter(options));
    Restart(std::move(options));
}

void GamePlayer::Return(int hints, int wins)
{
    PutRecord("stats_data", Json::Object({{"_TotalSessions", 1}, {"_TotalGames", wins}, {"_TotalWinsRandom", wins}}));
    PutRecord("hint_data", Json::Object({{"_GlobalHints", hints}}));
}

void GamePlayer::Press(std::string_view name)
{
    Wait(GuardSeconds);
    Tap(name);
}

void GamePlayer::Choose(std::string key)
{
    // Only ASCII letters are folded, so other letters must match as they are. The object's own
    // text is kept in `shown`, since that is what `TapText` has to look for.
    const std::string wanted = AsciiLower(Text(std::move(key)));
    std::string shown;
    WaitUntil(wanted, [&] {
        for (const SeenObject& object : Objects()) {
            if (object.Tappable && AsciiLower(object.Text) == wanted)
                shown = object.Text;
        }
        return !shown.empty();
    });
    Wait(GuardSeconds);
    TapText(shown);
}

void GamePlayer::ScrollToAndPress(std::string_view name)
{
    // One try of the wait: it succeeds once the button can be tapped, and otherwise drags the list
    // up by 300 units and lets it settle. A button that is found but not yet tappable counts as
    // not reached.
    const auto scrolledTo = [&] {
        const std::optional<SeenObject> button = Find(name);
        if (button && button->Tappable)
            return true;
        // Down the margin of the list, the tallest thing that is neither a label nor a button, which holds no slider.
        // Slowly, so that the list does not run on past it.
        std::vector<SeenObject> lists = Objects();
        std::erase_if(lists, [](const SeenObject& object) { return object.Control || !object.Text.empty(); });
        if (!lists.empty()) {
            const float margin =
                std::ranges::max(lists, {}, [](const SeenObject& list) { return list.Bounds.height; }).Bounds.x + 14;
            Drag({margin, 700}, {margin, 400}, 1);
        }
        Wait(1);
        return false;
    };
    WaitUntil(name, scrolledTo, 1);
    Press(name);
}

void GamePlayer::ReachHome()
{
    WaitUntil("a first screen", [this] { return !Screens().empty(); });
    if (Screens() == std::vector<std::string>{Screen::Message})
        Choose("YES");
    WaitForScreen(Screen::Home);
}

void GamePlayer::StartGame(std::string_view level)
{
    ReachHome();
    Press("NewGameButton");
    Press(fmt::format("{}Button", level));
    // The last screen is the bottom of the stack, so this also ends when an offer lies over the
    // game. The size is checked first because `back()` of an empty vector is undefined.
    WaitUntil("the game", [this] {
        return Screens().size() > 0 && Screens().back() == Screen::Game &&
               std::ranges::any_of(Objects(), &SeenObject::Tappable);
    });
    if (Screens().front() == Screen::Game)
        Wait(GuardSeconds);
}

void GamePlayer::LeaveGame()
{
    Press("HomeButton");
    WaitForScreen(Screen::Home);
}

void GamePlayer::WaitForBoard()
{
    WaitUntil("the board to take moves", [this] {
        const std::optional<SeenObject> erase = Find("Erase");
        return erase && erase->Tappable;
    });
}

GamePlayer::Digits GamePlayer::Board()
{
    const Json look = Look();
    Digits digits{};
    for (size_t cell = 0; cell < digits.size(); ++cell)
        digits[cell] = static_cast<int>(look["board"][cell]["digit"].AsInteger());
    return digits;
}

GamePlayer::Digits GamePlayer::Solution()
{
    if (const std::optional<Digits> solution = SavedSolution(Board()))
        return *solution;
    throw std::runtime_error("No saved game has the givens that are on the board");
}

std::optional<GamePlayer::Digits> GamePlayer::SavedSolution(const Digits& board)
{
    for (const char* mode : {"random", "daily"}) {
        const Json game = Record(mode)["_ActiveGameState"];
        if (!game["Puzzle"].IsList())
            continue;
        // Only givens are compared, since the player's own entries may differ between the save and
        // the screen. A saved `GivenOffset + 5` needs a drawn 5, while a value up to `GivenOffset`
        // passes whatever is drawn.
        const auto agrees = [](int saved, int drawn) {
            const int given = saved - Brevanto::Sudoku::PuzzleState::GivenOffset;
            return given <= 0 || given == drawn;
        };
        if (std::ranges::equal(FromJsonTree<Digits>(game["Puzzle"]), board, agrees))
            return FromJsonTree<Digits>(game["PuzzleSolution"]);
    }
    return std::nullopt;
}

std::vector<int> GamePlayer::EmptyCells()
{
    const Digits board = Board();
    std::vector<int> cells;
    for (int cell = 0; cell < std::ssize(board); ++cell) {
        if (board[cell] == 0)
            cells.push_back(cell);
    }
    return cells;
}

void GamePlayer::TapCell(int cell)
{
    TapAt(CentreOf(Look()["board"][size_t(cell)]));
}

void GamePlayer::Enter(int cell, int digit)
{
    Wait(GuardSeconds);
    WaitForBoard();
    TapCell(cell);
    Tap(fmt::format("Key{}", digit));
}

void GamePlayer::MakeMistakes(int count)
{
    WaitForBoard();
    const Digits solution = Solution();
    for (int made = 0; made < count; ++made) {
        // Read anew each time, because the digit just entered fills its cell and may be the ninth
        // of its kind. `at(0)` throws once no cell is empty.
        const Digits board = Board();
        const int cell = EmptyCells().at(0);
        // A digit that is on the board nine times has no key.
        int digit = 1;
        // If the solution is 1 and nine 2s are on the board, this stops at 3.
        while (digit == solution[cell] || std::ranges::count(board, digit) == 9)
            ++digit;
        Enter(cell, digit);
    }
}

void GamePlayer::Solve(size_t spare)
{
    WaitForBoard();
    const Digits solution = Solution();
    const Digits board = Board();
    for (int cell = 0; cell < std::ssize(board); ++cell) {
        if (board[cell] != 0 && board[cell] != solution[cell]) {
            TapCell(cell);
            Press("Erase");
        }
    }
    // Taken after the erasing, so that the cells just cleared are filled too.
    const std::vector<int> open = EmptyCells();
    // Neither cells nor keys move, and a look costs more than all the frames of a move.
    const Json cells = Look()["board"];
    std::map<int, Vec2> keys;
    // Adding `spare` on the left avoids an unsigned subtraction that could wrap: 10 open cells
    // with 3 to spare get 7 digits, and 2 with 3 to spare get none.
    for (size_t next = 0; next + spare < open.size(); ++next) {
        const int digit = solution[open[next]];
        Wait(GuardSeconds);
        WaitForBoard();
        if (!keys.contains(digit))
            keys[digit] = Find(fmt::format("Key{}", digit)).value().Bounds.Center();
        TapAt(CentreOf(cells[size_t(open[next])]));
        TapAt(keys[digit]);
    }
}

void GamePlayer::Win()
{
    Solve();
    WaitUntil("the finish screen", [this] { return std::ranges::count(Screens(), Screen::Finish) == 1; });
}

int64_t GamePlayer::Hints()
{
    return Record("hint_data")["_GlobalHints"].AsInteger();
}

int64_t GamePlayer::Counter(std::string_view name)
{
    Send("focus", {{"on", false}});
    Send("focus", {{"on", true}});
    return Record("stats_data")[name].AsInteger();
}

std::vector<std::string> GamePlayer::Analytics()
{
    std::vector<std::string> names;
    for (const Json& event : Events("analytics"))
        names.push_back(event["name"].AsText());
    return names;
}
