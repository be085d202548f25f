// The monkey at the board.

#include "play/soak/monkey.h"

namespace {

std::string KeyOf(int digit)
{
    return "Key" + std::to_string(digit);
}

} // namespace

bool Monkey::IsInTutorial(const View& view)
{
    return view.IsOn(Screen::Game) && !view.Cells.empty() && view.Offers("Key1") && !view.Offers("Erase");
}

void Monkey::PlayBoard(const View& view)
{
    if (IsInTutorial(view))
        return FollowTutorial(view);
    if (view.Targets.empty())
        return Wait(0.5);
    // The mood outlasts the burst, so that a game can be won or lost over many of them. Four of
    // the six entries are for winning.
    if (Dice_.Percent(12)) {
        constexpr Mood Moods[] = {Mood::Win, Mood::Win, Mood::Win, Mood::Win, Mood::Lose, Mood::Fidget};
        Mood_ = Dice_.Pick(Moods);
    }

    // Press answers false when there is no such button, and the burst then goes on with ordinary
    // moves.
    if (Dice_.Percent(50) && Press(view, "AutoCompleteButton"))
        return;
    if (Dice_.Percent(8)) {
        Press(view, "Hints");
    } else if (Mood_ != Mood::Fidget && KnowsSolution(view)) {
        FillCells(view, Mood_ == Mood::Win);
    } else {
        for (int left = Dice_.Between(1, 4); left > 0; --left) {
            Tap(Dice_.Pick(view.Cells).Center, "cell");
            Press(view, Dice_.Pick(view.Targets).first);
        }
    }
}

bool Monkey::KnowsSolution(const View& view)
{
    GamePlayer::Digits givens{};
    std::ranges::transform(view.Cells, givens.begin(), [](const auto& cell) { return cell.Given ? cell.Digit : 0; });
    // The exchange stores the new givens and yields the old ones, so the solution is fetched again
    // for another board, or while none has been found. Expecting all cells open keeps a fresh
    // board from looking like one that refused its moves.
    if (std::exchange(Givens_, givens) != givens || !Solution_) {
        Solution_ = Player_.SavedSolution(givens);
        ExpectedOpen_ = std::ssize(givens);
    }
    return Solution_.has_value();
}

void Monkey::FillCells(const View& view, bool rightly)
{
    // A wrong digit counts as open, just like an empty cell.
    std::vector<int> open;
    for (int cell = 0; cell < std::ssize(view.Cells); ++cell) {
        if (view.Cells[cell].Digit != Solution_->at(cell))
            open.push_back(cell);
    }
    // Notes and quick marks both spoil a move, and nothing that it sees tells which is on.
    if (std::ssize(open) > ExpectedOpen_ && Dice_.Percent(50))
        Press(view, Dice_.Percent(60) ? "Notes" : "QuickMarkButton");

    const int moves = std::min<int>(std::ssize(open), rightly ? Dice_.Between(4, 24) : Dice_.Between(1, 4));
    // One right move that went in is proof enough, as others may be lost: with 30 open, 29 are
    // expected next time. Wrong moves solve nothing, so then it stays at 30.
    ExpectedOpen_ = std::ssize(open) - (rightly && moves > 0);
    for (int move = 0; move < moves; ++move) {
        // Swapping the chosen cell to the front keeps it from being drawn twice in a burst.
        std::swap(open[move], open[Dice_.Between(move, std::ssize(open) - 1)]);
        Tap(view.Cells[open[move]].Center, "cell");
        if (!Press(view, KeyOf(rightly ? Solution_->at(open[move]) : Dice_.Between(1, 9))))
            Press(view, "Erase");
    }
}

void Monkey::FollowTutorial(const View& view)
{
    // A cell's index is its row times 9 plus its column, both from 0, so these are 40, 37 and 55.
    for (const int cell : {4 * 9 + 4, 4 * 9 + 1, 6 * 9 + 1}) {
        Tap(view.Cells[cell].Center, "cell");
        Press(view, KeyOf(Dice_.Between(1, 9)));
    }
}
