// The monkey's round, what it does in menus, and how it meddles with the device.

#include "play/soak/monkey.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace {

constexpr size_t DeedsTold = 60;
constexpr double TapSeconds = 2.0 / 60;
// Repeated entries weigh the draw: no gap at all, and one of exactly the guard's length, each come
// up about two times in nine.
constexpr double Gaps[] = {0, 0, 0.05, 0.1, GamePlayer::GuardSeconds, GamePlayer::GuardSeconds, 0.3, 0.5, 1.1};
constexpr std::pair<int, int> WindowSizes[] = {{540, 960}, {360, 800}, {768, 1024}};

/// The buttons that lead to a board. Chance alone would leave it in the menus for most of the time.
const std::string WaysToPlay[] = {"NewGameButton", "VeryEasyButton", "MediumButton", "ContinueGameButton",
                                  "PlayButton",    "MainButton",     "CloseButton",  "DailyChallengeButton",
                                  "AdButton",      "RewardButton"};

// The two empty entries make about one relaunch in three a plain one.
const std::vector<std::string> LaunchReasons[] = {
    {},
    {},
    {"--notification", "GAME_PROGESS"},
    {"--notification", "DAILY_PROGESS"},
    {"--push", R"({"navigate":"2"})"},
    {"--push", R"({"navigate":"3"})"},
};

} // namespace

Monkey::Monkey(GamePlayer& player, int seed, std::vector<std::string> options)
    : Player_(player), Dice_(seed), Options_(std::move(options)), Clock_(*Ticks::Parse("2025-03-07T12:00:00"))
{
    // Launch reads the dice, the clock and the options, so it runs in the body, when all members
    // are ready.
    Launch({});
}

void Monkey::Play(int actions)
{
    try {
        // The goal is looked at between bursts only, so a round may overshoot it. The way home
        // adds to Actions_ as well.
        for (const int goal = Actions_ + actions; Actions_ < goal;) {
            Burst();
            CheckErrors();
            if (Inspect)
                Inspect();
        }
        FindWayHome();
        CheckErrors();
    } catch (const std::exception& error) {
        // Failures of Inspect, of the checks and of the way home all pass through here, and leave
        // as a runtime_error that carries the last deeds.
        throw std::runtime_error(fmt::format("After {} actions: {}\nThe last ones:\n{}", Actions_, error.what(),
                                             fmt::join(LastDeeds_, "\n")));
    }
}

void Monkey::Burst()
{
    if (Dice_.Percent(4))
        return FindWayHome();

    // This one view serves the whole burst. PlayBoard or UseMenus may leave its screen, after
    // which Fidget aims at buttons that are gone, and Pounce uses it to tell whether the screens
    // have changed.
    const View view = Look();
    if (view.IsOn(Screen::Game) && !view.Cells.empty())
        PlayBoard(view);
    else
        UseMenus(view);
    // The second throw is made only when the first fails: a pounce follows in 20 of 100 bursts,
    // fidgeting in 40, and neither in 40.
    if (Dice_.Percent(20))
        Pounce(view);
    else if (Dice_.Percent(50))
        Fidget(view);
    if (Dice_.Percent(20))
        Meddle();
    Wait(Dice_.Pick(Gaps));
}

void Monkey::UseMenus(const View& view)
{
    if (view.Targets.empty())
        return Wait(0.5);
    std::vector<std::string> ways;
    std::ranges::copy_if(WaysToPlay, std::back_inserter(ways), [&](const auto& name) { return view.Offers(name); });
    // The test for an empty list comes first, since Pick cannot draw from nothing: it would divide
    // by zero.
    Press(view, !ways.empty() && Dice_.Percent(60) ? Dice_.Pick(ways) : Dice_.Pick(view.Targets).first);
}

void Monkey::Fidget(const View& view)
{
    for (int left = Dice_.Between(1, 8); left > 0; --left) {
        Wait(Dice_.Pick(Gaps));
        std::pair<std::string, Vec2> target{"anywhere", AnyPoint()};
        // With both lists filled, 65 in 100 go to a button of the view, and the rest are split
        // evenly between a remembered button and any point.
        if (!view.Targets.empty() && Dice_.Percent(65))
            target = Dice_.Pick(view.Targets);
        else if (!Remembered_.empty() && Dice_.Percent(50))
            target = Dice_.Pick(Remembered_);

        const auto& [name, from] = target;
        if (Dice_.Percent(85)) {
            Tap(from, name);
            continue;
        }
        // A finger that stays put is a slow tap, during which anything may come over the button.
        const Vec2 to = Dice_.Percent(50) ? from : AnyPoint();
        Act("drag",
            {{"from", Json::List{from.x, from.y}}, {"to", Json::List{to.x, to.y}}, {"seconds", Dice_.Pick(Gaps)}},
            name);
    }
}

// At the next screen as soon as it takes taps, and then as fast as the click guard lets presses through.
void Monkey::Pounce(const View& before)
{
    // The pauses grow from 0.05 to 0.3 seconds and add up to 1.05. If no new screen with targets
    // has come by then, it gives up.
    for (int glances = 0; glances < 6; ++glances) {
        const View view = Look();
        if (view.Screens != before.Screens && !view.Targets.empty()) {
            for (int left = Dice_.Between(2, 9); left > 0; --left) {
                // The targets are not looked up again between taps, so once one of them leads
                // elsewhere, the rest fall on whatever came next.
                const auto& [name, point] = Dice_.Pick(view.Targets);
                Tap(point, name);
                // The tap's own length counts towards the guard, so the wait is shorter by that
                // much. Press would wait for the whole guard.
                Wait(GamePlayer::GuardSeconds - TapSeconds);
            }
            return;
        }
        Wait(0.05 * (glances + 1));
    }
}

void Monkey::Meddle()
{
    // The bounds are running totals: 35 in 100 for ads, 30 for the focus, 17 for the clock, 6 for
    // the window, 4 for a shot and 8 for a relaunch.
    const int choice = Dice_.Below(100);
    if (choice < 35) {
        Act("ads", {{"banner", Dice_.Percent(50)},
                    {"interstitial", Dice_.Percent(60)},
                    {"rewarded", Dice_.Percent(75)},
                    {"watch", Dice_.Percent(70)},
                    {"paid", Dice_.Below(5000)}});
    } else if (choice < 65) {
        Act("focus", {{"on", false}});
        // Here the time jumps while the game is out of focus, and it finds out on its return.
        if (Dice_.Percent(30))
            SetClock();
        Wait(Dice_.Pick(Gaps));
        Act("focus", {{"on", true}});
    } else if (choice < 82) {
        SetClock();
    } else if (choice < 88) {
        const auto [width, height] = Dice_.Pick(WindowSizes);
        Act("resize", {{"width", width}, {"height", height}, {"insets", Json::List{0, Dice_.Below(2) * 40, 0, 0}}});
    } else if (choice < 92) {
        // For the painting that it takes.
        Act("shot", {{"file", "/dev/null"}});
    } else {
        Relaunch();
    }
}

void Monkey::SetClock()
{
    constexpr int Days[] = {0, 0, 1, 1, 2, -1, -3, 24, -35, 300, -400};
    // The days are counted from the time last set, not from how long the game has run since, so
    // the jumps add up over a round.
    const Ticks day = Clock_.Date().AddDays(Dice_.Pick(Days));
    // Half of the time it lands just before midnight: a throw of 3 gives 23:59:57.
    Clock_ = day + std::chrono::seconds(Dice_.Percent(50) ? 24 * 3600 - Dice_.Between(1, 5) : Dice_.Below(24 * 3600));
    Act("clock", {{"now", Clock_.ToIso()}});
    if (OnClockSet)
        OnClockSet();
}

void Monkey::Relaunch()
{
    // Launch does not go through Act, which counts the other actions. The launch in the
    // constructor is not counted.
    ++Actions_;
    Launch(Dice_.Pick(LaunchReasons));
    Act("ads", {{"rewarded", true}, {"interstitial", Dice_.Percent(50)}});
}

void Monkey::Launch(std::vector<std::string> reason)
{
    std::vector<std::string> options = std::move(reason);
    options.insert(options.end(), {"--now", Clock_.ToIso(), "--seed", std::to_string(Dice_.Below(1'000'000))});
    // Noted before the shared options are added, so that the account shows just what differs from
    // launch to launch.
    Note(fmt::format("launch {}", fmt::join(options, " ")));
    options.insert(options.end(), Options_.begin(), Options_.end());
    Player_.Restart(std::move(options));
}

View Monkey::Look()
{
    // Going through here, and not straight to the player, is what keeps Remembered_ filled and the
    // stack of screens checked. It throws when the stack is wrong.
    View view(Player_.Look());
    Note(fmt::format("sees {}", fmt::join(view.Screens, ", ")));
    for (const auto& [name, point] : view.Targets)
        Remembered_[name] = point;
    CheckStack(view);
    return view;
}

void Monkey::Act(std::string request, Json::Members members, std::string_view remark)
{
    ++Actions_;
    // The note comes before the request, so that a request that fails is among the last deeds, and
    // before the move below empties the members.
    Note(fmt::format("{} {} {}", request, remark, Json(members).Dump()));
    Player_.Send(std::move(request), std::move(members));
}

void Monkey::Tap(Vec2 point, std::string_view name)
{
    Act("tap", {{"x", std::lround(point.x)}, {"y", std::lround(point.y)}}, name);
}

bool Monkey::Press(const View& view, const std::string& name)
{
    if (!view.Offers(name))
        return false;
    Wait(GamePlayer::GuardSeconds);
    // Targets may share a name, and the multimap keeps them side by side. With three of a kind,
    // Below gives 0, 1 or 2 steps from the first.
    Tap(std::next(view.Targets.lower_bound(name), Dice_.Below(view.Targets.count(name)))->second, name);
    return true;
}

void Monkey::Wait(double seconds)
{
    if (seconds == 0)
        return;
    Note(fmt::format("wait {}", seconds));
    Player_.Wait(seconds);
}

void Monkey::Note(std::string deed)
{
    LastDeeds_.push_back(std::move(deed));
    if (LastDeeds_.size() > DeedsTold)
        LastDeeds_.pop_front();
}

Vec2 Monkey::AnyPoint()
{
    return {static_cast<float>(Dice_.Below(540)), static_cast<float>(Dice_.Below(960))};
}
