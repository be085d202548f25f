// A `Player` who knows this game: the way through its menus, and how to win and lose.

#pragma once

#include "support/player.h"

#include <array>

/// What `look` calls the screens.
namespace Screen {

inline constexpr char Home[] = "UIHomeScreen";
inline constexpr char Difficulty[] = "UIDificultyWindowScreen";
inline constexpr char Game[] = "UiGameScreen";
inline constexpr char Finish[] = "UIFinishScreen";
inline constexpr char Message[] = "UIMessageScreen";
inline constexpr char Toast[] = "UiMessageSpacerScreen";
inline constexpr char Mission[] = "UIMissionsScreen";
inline constexpr char RateUs[] = "UIRateUsScreen";
inline constexpr char Calendar[] = "UIDailyScreen";

} // namespace Screen

/// Cells are counted from 0, row by row.
class GamePlayer : public Player {
public:
    using Digits = std::array<int, 81>;
    using Player::Player;

    /// A little over the time for which the click guard drops presses.
    static constexpr double GuardSeconds = 0.22;

    // Before the first frame of a run

    /// Overrides remote values, such as `{{"r_starting_hints", "0"}}`. It relaunches the driver with `options`.
    void UseRemoteValues(Json::Members values, std::vector<std::string> options = {});
    /// The options that do so.
    std::vector<std::string> RemoteOptions(Json::Members values) const;
    /// Makes this a player who has been here before, with these hints and that many random games won.
    void Return(int hints = 3, int wins = 0);

    // Menus

    /// Taps a button behind the click guard, first letting the guard of an earlier tap run out.
    void Press(std::string_view name);
    /// Likewise for the button that bears the text of this key, whatever its capitals.
    void Choose(std::string key);
    /// Likewise for one that is further down the list in the middle of the screen.
    void ScrollToAndPress(std::string_view name);
    /// Waits for the home screen, and answers the first session's question on the way.
    void ReachHome();
    /// From home to a board that takes moves, or to an offer over it. `level` is a name such as "VeryHard".
    void StartGame(std::string_view level = "VeryEasy");
    void LeaveGame();

    // The board

    /// Until the game is on top and takes moves.
    void WaitForBoard();
    /// As drawn, with 0 for none.
    Digits Board();
    /// Of the saved game whose givens are on the board.
    Digits Solution();
    std::optional<Digits> SavedSolution(const Digits& board);
    std::vector<int> EmptyCells();
    void TapCell(int cell);
    void Enter(int cell, int digit);
    /// Enters a wrong digit in each of the first `count` empty cells.
    void MakeMistakes(int count);
    /// Erases what is wrong, and enters the solution in all but `spare` of the empty cells.
    void Solve(size_t spare = 0);
    /// Solves the board, and waits until the finish screen is on the stack.
    void Win();

    // What was kept and what was sent

    int64_t Hints();
    /// A lifetime counter such as "_TotalGames". It takes the game to the background and back, so that it saves.
    int64_t Counter(std::string_view name);
    /// The names of the analytics events since events were last taken.
    std::vector<std::string> Analytics();
};
