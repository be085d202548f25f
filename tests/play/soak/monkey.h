// A player with no patience and no plan, who now and then pulls itself together and wins.

#pragma once

#include "engine/data/ticks.h"
#include "play/soak/soak.h"
#include "play/soak/view.h"

#include <deque>

/// It acts in bursts, on what it saw before the burst, so that many of its taps land on a screen that has moved on.
/// All of its choices follow from the seed. When it finds the game broken it throws, and tells what it did last.
class Monkey {
public:
    /// `options` are those of every launch. The game must not have started, and is launched anew.
    Monkey(GamePlayer& player, int seed, std::vector<std::string> options = {});

    /// Goes on until it has made that many more taps, drags and changes to the device; then finds its way home.
    void Play(int actions);
    int Actions() const { return Actions_; }

    /// Called after every burst. It may throw.
    std::function<void()> Inspect;
    /// Called when the clock is set, which may bring a new day.
    std::function<void()> OnClockSet;
    /// An `error` event that starts with this is no fault. Empty tolerates none.
    std::string ToleratedError;
    int ErrorsTolerated = 0;

private:
    enum class Mood { Win, Lose, Fidget };

    // monkey.cpp
    void Burst();
    void UseMenus(const View& view);
    void Fidget(const View& view);
    void Pounce(const View& before);
    void Meddle();
    void SetClock();
    void Relaunch();
    void Launch(std::vector<std::string> reason);

    // monkey_board.cpp
    static bool IsInTutorial(const View& view);
    void PlayBoard(const View& view);
    bool KnowsSolution(const View& view);
    void FillCells(const View& view, bool rightly);
    void FollowTutorial(const View& view);

    // monkey_checks.cpp
    void CheckErrors();
    void CheckStack(const View& view) const;
    void CheckBoardTakesMoves(const View& view);
    void FindWayHome();
    void StepTowardsHome(const View& view);

    // Single actions, in monkey.cpp
    View Look();
    void Act(std::string request, Json::Members members, std::string_view remark = {});
    void Tap(Vec2 point, std::string_view name);
    /// After the click guard has run out. Answers false when the view offers no such thing.
    bool Press(const View& view, const std::string& name);
    void Wait(double seconds);
    void Note(std::string deed);
    Vec2 AnyPoint();

    GamePlayer& Player_;
    Dice Dice_;
    const std::vector<std::string> Options_;
    Ticks Clock_;
    int Actions_ = 0;
    std::deque<std::string> LastDeeds_;
    /// Every button that it has seen, on whatever screen.
    std::map<std::string, Vec2> Remembered_;

    Mood Mood_ = Mood::Win;
    GamePlayer::Digits Givens_{};
    std::optional<GamePlayer::Digits> Solution_;
    /// How many cells should be left unsolved, if the last burst of moves went in.
    int ExpectedOpen_ = 0;
};
