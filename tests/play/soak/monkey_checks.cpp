// What the monkey holds the game to, whatever it has done to it.

#include "play/soak/monkey.h"

#include <set>

namespace {

/// Longer than any animation, and than a full-screen ad.
constexpr double TimeToSettle = 6;
constexpr int MostStepsHome = 25;

/// The first that is on offer is taken. A dialog's last button is its most harmless one.
const std::string WaysBack[] = {"CloseButton", "HomeButton", "LastButton", "OtherButton", "MainButton"};

bool IsAtHome(const View& view)
{
    return view.IsOn(Screen::Home) && view.Offers("NewGameButton");
}

} // namespace

void Monkey::CheckErrors()
{
    for (const std::string& error : Player_.TakeErrors()) {
        if (ToleratedError.empty() || !error.starts_with(ToleratedError))
            throw std::runtime_error("The game reported an error: " + error);
        ++ErrorsTolerated;
    }
}

void Monkey::CheckStack(const View& view) const
{
    std::set<std::string> seen;
    for (const std::string& screen : view.Screens) {
        const bool fillsWindow = screen == Screen::Home || screen == Screen::Game || screen == Screen::Finish;
        const bool repeats = !seen.insert(screen).second && screen != Screen::Message && screen != Screen::Toast;
        if (repeats || (fillsWindow && &screen != &view.Screens.back()))
            throw std::runtime_error("The screens are stacked wrongly. " + view.Describe());
    }
}

// The key may write a digit or a note, or take back what quick mark wrote at the tap.
void Monkey::CheckBoardTakesMoves(const View& view)
{
    if (view.Cells.empty())
        throw std::runtime_error("The game has no board. " + view.Describe());
    const auto empty = std::ranges::find(view.Cells, 0, &View::Cell::Digit);
    const auto key = view.Targets.lower_bound("Key");
    if (empty == view.Cells.end() || key == view.Targets.end() || !key->first.starts_with("Key"))
        return;

    const auto answered = [&] {
        const View now = Look();
        return now.Screens != view.Screens || now.Cells.empty() || !now.Cells[empty - view.Cells.begin()].Shows(*empty);
    };
    Tap(empty->Center, "cell");
    if (answered())
        return;
    Press(view, key->first);
    if (!answered())
        throw std::runtime_error("The board takes no moves. " + view.Describe());
}

void Monkey::FindWayHome()
{
    Wait(TimeToSettle);
    View view = Look();
    if (view.IsOn(Screen::Game) && view.Offers("Erase")) {
        CheckBoardTakesMoves(view);
        Wait(TimeToSettle);
        view = Look();
    }
    for (int step = 0; !IsAtHome(view); ++step) {
        if (step == MostStepsHome)
            throw std::runtime_error("There is no way home. " + view.Describe());
        StepTowardsHome(view);
        Wait(1.5);
        view = Look();
    }
    if (!view.Cells.empty())
        throw std::runtime_error("A board shows at home. " + view.Describe());
}

void Monkey::StepTowardsHome(const View& view)
{
    if (IsInTutorial(view))
        return FollowTutorial(view);
    const bool pressed = std::ranges::any_of(WaysBack, [&](const std::string& name) { return Press(view, name); });
    if (!pressed && !view.Targets.empty() && !view.IsOn(Screen::Game))
        Press(view, Dice_.Pick(view.Targets).first);
}
