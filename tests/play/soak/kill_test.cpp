// The real program, played with the mouse at real speed, is killed again and again. A move counts from when it shows.

#include "play/soak/saves.h"
#include "play/soak/soak.h"
#include "play/soak/view.h"
#include "play/virtual_desktop.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <bitset>
#include <csignal>
#include <future>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;
/// The cells that hold a digit.
using Filled = std::bitset<81>;

// The game and the desktop share this size, so a pixel of the picture is a point of the game, and
// HasInk can use the width as the length of a row.
constexpr int Width = 360;
constexpr int Height = 640;

/// The save tick and the write. The short form must pass on a busy machine, which can hold both up.
const Duration OldestLoss = IsSoaking() ? 1.1s : 2.5s;

// The two must belong together: the reminder has to open the game that the record holds, since
// nothing is clicked on the way to the board.
struct Mode {
    const char* Record;
    const char* Reminder;
};
constexpr Mode Modes[] = {{"random", "GAME_PROGESS"}, {"daily", "DAILY_PROGESS"}};

struct Tally {
    int Kills = 0;
    int Moves = 0;
    int MovesLost = 0;
    Duration OldestLost{};
};

// The real program shows only pixels, so the places of cells and keys are read once from a
// scripted player of the same size.
View SeeLayout()
{
    GamePlayer player({"--size", fmt::format("{}x{}", Width, Height)});
    CopyWellUsedSaves(player.DataFolder());
    player.Press("ContinueGameButton");
    player.WaitForBoard();
    player.Wait(2);
    return View(player.Look());
}

/// One desktop and one data folder, on which one run follows another.
class Lane {
public:
    // Even seeds play the random game and odd ones the daily. The layout is kept by reference and
    // must outlive the lane.
    Lane(const View& layout, int seed) : Layout_(layout), Mode_(Modes[seed % 2]), Dice_(seed) {}

    Tally Kill(int times)
    {
        while (Tally_.Kills < times) {
            // Near its end a game offers to finish itself, which this mouse would not see.
            if (SavedGame().IsNull() || SavedCells().count() > 55)
                CopyWellUsedSaves(Folder_);
            // One kill in five comes while the game starts.
            const bool early = Tally_.Kills % 5 == 1;
            // A late kill leaves at least OldestLoss for playing, so that moves old enough to have
            // been saved are at stake.
            RunAndKill(early, 1ms * Dice_.Below(3000) + (early ? 0s : OldestLoss));
            CheckSaves();
        }
        return Tally_;
    }

private:
    void RunAndKill(bool early, Duration delay)
    {
        Shown_.clear();
        // Read before the game starts, while the file still shows what the last run left.
        Expected_ = SavedCells();
        const auto solution = FromJsonTree<GamePlayer::Digits>(SavedGame()["PuzzleSolution"]);
        ChildProcess game(VirtualDesktop::GameCommand(
            Desktop_.Display(), Home_.Path,
            {"--size", fmt::format("{}x{}", Width, Height), "--notification", Mode_.Reminder}));
        if (!early && !WaitForPicture(Expected_, Clock::now() + 60s))
            throw std::runtime_error("The saved game did not come back");

        const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(delay);
        std::jthread killer([&] {
            std::this_thread::sleep_until(end);
            game.Signal(SIGKILL);
            KilledAt_ = Clock::now();
        });
        while (!early && Clock::now() < end)
            TryMove(solution, end);
        killer.join();
        // 128 + 9 = 137 is the status of a killed process. Any other means that the game ended
        // before the kill reached it.
        if (const int status = game.Wait(); status != 128 + SIGKILL)
            throw std::runtime_error(fmt::format("The game ended by itself, with status {}", status));
        ++Tally_.Kills;
        // Waits for a picture without digits, so that the next run does not take the old board for
        // its own.
        WaitForPicture({}, Clock::now() + 5s);
    }

    void TryMove(const GamePlayer::Digits& solution, Clock::time_point end)
    {
        int cell = 0;
        // Has no check for a full board. It relies on Kill, which starts a run with at most 55 of
        // the 81 cells filled.
        while (Expected_[cell])
            ++cell;
        Desktop_.Click(Layout_.Cells[cell].Center);
        std::this_thread::sleep_for(1ms * Dice_.Between(220, 400));
        Desktop_.Click(Layout_.Targets.find(fmt::format("Key{}", solution[cell]))->second);
        // A move that does not show in time is not counted, and the next turn tries the same cell
        // again.
        if (!WaitForPicture(Filled(Expected_).set(cell), std::min(end, Clock::now() + 1s)))
            return;
        Expected_.set(cell);
        Shown_[cell] = Clock::now();
    }

    void CheckSaves()
    {
        for (const char* name : SaveNames) {
            if (!ReadSave(SavePath(Folder_, name)).IsObject())
                throw std::runtime_error(fmt::format("{} is gone", name));
        }
        EXPECT_THAT(FilesSetAside(Folder_), testing::IsEmpty());

        // Only digits that were seen and are not in the file count as lost. A digit saved before
        // its picture was seen is no fault.
        const Filled lost = Expected_ & ~SavedCells();
        Tally_.Moves += std::ssize(Shown_);
        for (int cell = 0; cell < std::ssize(lost); ++cell) {
            if (!lost[cell])
                continue;
            // A cell that this run did not fill was already in the file when the run began, so no
            // delay in saving can excuse its loss.
            if (!Shown_.contains(cell))
                throw std::runtime_error("A move that an earlier run had saved is gone");
            ++Tally_.MovesLost;
            // The age of a lost move runs from when it showed to the kill, and the oldest is held
            // against OldestLoss.
            Tally_.OldestLost = std::max<Duration>(Tally_.OldestLost, KilledAt_ - Shown_[cell]);
        }
    }

    Json SavedGame() const { return ReadSave(SavePath(Folder_, Mode_.Record))["_ActiveGameState"]; }

    Filled SavedCells() const
    {
        const auto digits = FromJsonTree<GamePlayer::Digits>(SavedGame()["Puzzle"]);
        Filled filled;
        for (size_t cell = 0; cell < digits.size(); ++cell)
            filled[cell] = digits[cell] != 0;
        return filled;
    }

    bool WaitForPicture(const Filled& wanted, Clock::time_point deadline) const
    {
        for (; Clock::now() < deadline; std::this_thread::sleep_for(20ms)) {
            const std::string picture = Desktop_.Picture();
            Filled inked;
            for (size_t cell = 0; cell < inked.size(); ++cell)
                inked[cell] = HasInk(picture, Layout_.Cells[cell].Center);
            // The match is exact, so a digit too many keeps it waiting just as a missing one does.
            if (inked == wanted)
                return true;
        }
        return false;
    }

    /// Whether there is a stroke near the point. Every digit crosses the line through the middle of its cell.
    static bool HasInk(const std::string& picture, Vec2 center)
    {
        constexpr int Reach = 8;
        constexpr int Contrast = 60;
        int darkest = 255;
        int lightest = 0;
        for (int x = -Reach; x <= Reach; ++x) {
            // Takes the second of a pixel's four bytes. For a center at (100, 50) and x = 0 that
            // is 4 * (50 * 360 + 100) + 1 = 72401. The cast keeps bright values from turning
            // negative where char is signed.
            const int green =
                static_cast<uint8_t>(picture[4 * (std::lround(center.y) * Width + std::lround(center.x) + x) + 1]);
            darkest = std::min(darkest, green);
            lightest = std::max(lightest, green);
        }
        // Compares the extremes with each other, so dark digits on light cells and light ones on
        // dark both count.
        return lightest - darkest > Contrast;
    }

    const View& Layout_;
    const Mode Mode_;
    Dice Dice_;
    // Must stay above Folder_, which is built from its path.
    const TempFolder Home_;
    const std::filesystem::path Folder_ = Home_.Path / "ploventa";
    const VirtualDesktop Desktop_{Width, Height};
    Tally Tally_;

    // Of the latest run
    Filled Expected_;
    std::map<int, Clock::time_point> Shown_;
    Clock::time_point KilledAt_;
};

TEST(SoakKills, LeaveEverySaveWholeAndLoseOnlyTheLastSecond)
{
    const View layout = SeeLayout();
    // Declared after the layout so that it is destroyed first: these futures wait for their lanes,
    // which still use the layout, even when a failure ends the test early.
    std::vector<std::future<Tally>> lanes;
    for (int seed = 0; seed < (IsSoaking() ? 10 : 2); ++seed)
        lanes.push_back(
            std::async(std::launch::async, [&, seed] { return Lane(layout, seed).Kill(IsSoaking() ? 50 : 2); }));

    for (std::future<Tally>& lane : lanes) {
        // Rethrows here what a lane threw on its own thread.
        const Tally tally = lane.get();
        fmt::print("{} kills, {} moves, {} of them lost, the oldest {:.3f} s old\n", tally.Kills, tally.Moves,
                   tally.MovesLost, tally.OldestLost.count());
        // Without any moves the check on the loss would pass and prove nothing.
        EXPECT_GT(tally.Moves, 0);
        EXPECT_LE(tally.OldestLost.count(), OldestLoss.count());
    }
}

} // namespace
