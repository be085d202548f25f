/*
 * Plays the game from outside, through a driver program that takes one JSON request per line and
 * answers each with one line. `Send` carries every request; taps, waits, looks and records are
 * built on it. Tests find objects by path or text in a fresh `Look`, and `WaitUntil` repeats such
 * looks while it lets the game run on. Events and errors arrive in the answers to "events" and
 * "quit", and `Collect` sorts them into two lists. Errors that no test takes become failures when
 * the player is destroyed.
 */
#include "support/player.h"

#include "engine/data/strings.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <csignal>
#include <thread>

namespace {

constexpr double PollSeconds = 0.1;
constexpr double OneFrame = 1.0 / 60;

bool IsNamed(const SeenObject& object, std::string_view name)
{
    // The added slashes make only whole path parts match: "Menu/Play" is named "Play" and
    // "Menu/Play", but not "lay".
    return ("/" + object.Path).ends_with(fmt::format("/{}", name));
}

bool IsWithin(const SeenObject& object, std::string_view name)
{
    return fmt::format("/{}/", object.Path).find(fmt::format("/{}/", name)) != std::string::npos;
}

// Searches from the back, so of several matches the one listed last wins.
std::optional<SeenObject> Topmost(const std::vector<SeenObject>& objects,
                                  const std::function<bool(const SeenObject&)>& matches)
{
    const auto found = std::find_if(objects.rbegin(), objects.rend(), matches);
    return found == objects.rend() ? std::nullopt : std::optional(*found);
}

} // namespace

Player::Player(std::vector<std::string> options, Painting painting) : Options_(std::move(options)), Painting_(painting)
{
    Launch();
}

Player::~Player()
{
    Quit();
    // Runs after `Quit`, whose answer may still bring errors. `TakeErrors` is the way to expect
    // one without failing.
    for (const std::string& error : Errors_)
        ADD_FAILURE() << "The game reported an error: " << error;
}

void Player::Launch()
{
    std::vector<std::string> command{ProgramPath("ploventa-drive"), "--data-dir", DataFolder()};
    if (Painting_ == Painting::OnlyForShots)
        command.emplace_back("--no-paint");
    command.insert(command.end(), Options_.begin(), Options_.end());
    // Goes in front of the program itself, so the launcher runs the driver as its argument.
    command.insert(command.begin(), Launcher.begin(), Launcher.end());
    Driver_.emplace(std::move(command));
}

void Player::Quit()
{
    // The destructor calls this, so nothing may be thrown out of it. A driver that fails to answer
    // is killed, which keeps the `Wait` below from hanging, and its status then counts as a second
    // failure.
    try {
        Collect(Send("quit"));
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
        Driver_->Signal(SIGKILL);
    }
    EXPECT_EQ(Driver_->Wait(), 0) << "The driver's exit status";
}

void Player::Restart()
{
    Quit();
    Launch();
}

void Player::Restart(std::vector<std::string> options)
{
    Options_ = std::move(options);
    Restart();
}

void Player::KillAndRestart(std::chrono::milliseconds later)
{
    std::this_thread::sleep_for(later);
    Driver_->Signal(SIGKILL);
    // The old driver must be gone before a new one opens the same data folder. Its status is not
    // checked, and events not yet fetched are lost with it.
    Driver_->Wait();
    Launch();
}

Json Player::Send(std::string request, Json::Members members)
{
    members.emplace_back("do", std::move(request));
    const std::string line = Json(std::move(members)).Dump();
    Driver_->WriteLine(line);
    const std::optional<std::string> text = Driver_->ReadLine();
    if (!text)
        throw std::runtime_error("The driver ended during " + line);
    Json answer = Json::Parse(*text);
    // A refusal becomes an exception, so callers can use the answer without checking it.
    if (!answer["ok"].AsBool())
        throw std::runtime_error(fmt::format("{} was refused: {}", line, answer["error"].AsText()));
    return answer;
}

void Player::Wait(double seconds)
{
    Send("wait", {{"seconds", seconds}});
}

void Player::WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds)
{
    // The time is the sum of the waits asked for here, not of what the condition itself spends.
    // With 0.25 seconds the condition is tried at 0, 0.1, 0.2 and 0.3, and then it throws. With 0
    // it is tried once.
    for (double waited = 0; !condition(); waited += PollSeconds) {
        if (waited >= seconds) {
            std::string seen;
            for (const SeenObject& object : Objects())
                seen += fmt::format("\n  {}{} {}", object.Path, object.Tappable ? " (tappable)" : "", object.Text);
            throw std::runtime_error(
                fmt::format("Waited in vain for {}. Screens: {}{}", what, Join(Screens(), ", "), seen));
        }
        Wait(PollSeconds);
    }
}

void Player::WaitForScreen(std::string_view name, double seconds)
{
    const auto isReady = [&] {
        const std::vector<std::string> screens = Screens();
        // Being in front is not enough: something must also be tappable before the test goes on.
        return !screens.empty() && screens.front() == name && std::ranges::any_of(Objects(), &SeenObject::Tappable);
    };
    WaitUntil(name, isReady, seconds);
}

std::vector<std::string> Player::Screens()
{
    return FromJsonTree<std::vector<std::string>>(Look()["screens"]);
}

std::vector<SeenObject> Player::Objects()
{
    const Json look = Look();
    std::vector<SeenObject> objects;
    for (const Json& object : look["objects"].AsList()) {
        const auto [x, y, width, height] = FromJsonTree<std::array<float, 4>>(object["rect"]);
        objects.push_back({object["path"].AsText(),
                           {x, y, width, height},
                           object["text"].AsText(),
                           object["tappable"].AsBool(),
                           object["overflow"].AsBool(),
                           object["control"].AsBool(),
                           object["missing_glyph"].AsBool()});
    }
    return objects;
}

std::optional<SeenObject> Player::Find(std::string_view name)
{
    return Topmost(Objects(), [name](const SeenObject& object) { return IsNamed(object, name); });
}

std::string Player::TextOf(std::string_view name)
{
    std::string text;
    WaitUntil(fmt::format("a text on {}", name), [&] {
        // The labels of one object come together, so a gap means that another of that name begins.
        bool inside = false;
        for (const SeenObject& object : Objects()) {
            const bool within = IsWithin(object, name);
            // Takes the first label with text in each unbroken run of objects within `name`. A
            // later run overwrites an earlier one: "A", "B", a foreign object, then "C" gives "C",
            // the text of the last one listed.
            if (within && !object.Text.empty() && !std::exchange(inside, true))
                text = object.Text;
            inside &= within;
        }
        return !text.empty();
    });
    return text;
}

std::string Player::Text(std::string key)
{
    return Send("text", {{"key", std::move(key)}})["text"].AsText();
}

void Player::Tap(std::string_view name)
{
    TapFirst(name, [name](const SeenObject& object) { return IsNamed(object, name); });
}

void Player::TapText(std::string_view text)
{
    TapFirst(text, [text](const SeenObject& object) { return object.Text == text; });
}

void Player::TapFirst(std::string_view what, const std::function<bool(const SeenObject&)>& matches)
{
    const auto find = [&] {
        return Topmost(Objects(), [&](const SeenObject& object) { return object.Tappable && matches(object); });
    };
    std::optional<SeenObject> target;
    WaitUntil(fmt::format("{} to be tappable", what), [&] {
        const std::optional<SeenObject> before = find();
        if (!before)
            return false;
        // Looks again a frame later and accepts the target only if its centre moved by 2 units at
        // most, so that a tap does not miss something still sliding. If it vanished meanwhile, the
        // search goes on.
        Wait(OneFrame);
        target = find();
        return target && (target->Bounds.Center() - before->Bounds.Center()).Length() <= 2;
    });
    TapAt(target->Bounds.Center());
}

void Player::TapAt(Vec2 point)
{
    Send("tap", {{"x", point.x}, {"y", point.y}});
}

void Player::Drag(Vec2 from, Vec2 to, double seconds)
{
    Send("drag", {{"from", Json::List{from.x, from.y}}, {"to", Json::List{to.x, to.y}}, {"seconds", seconds}});
}

Json Player::Record(std::string name)
{
    return Send("record", {{"name", std::move(name)}})["value"];
}

void Player::PutRecord(std::string name, Json value)
{
    // The same request as in `Record`; the added value is what sets the two apart.
    Send("record", {{"name", std::move(name)}, {"value", std::move(value)}});
}

void Player::Collect(const Json& answer)
{
    for (const Json& event : answer["events"].AsList()) {
        if (event["kind"].AsText() == "error")
            Errors_.push_back(event["name"].AsText());
        else
            Events_.push_back(event);
    }
}

std::vector<Json> Player::Events(std::string_view kind)
{
    Collect(Send("events"));
    // Events of other kinds are erased, not kept for later, so a test that needs two kinds must
    // ask for all with an empty `kind`. Errors never appear here, as `Collect` puts them aside.
    std::erase_if(Events_, [kind](const Json& event) { return !kind.empty() && event["kind"].AsText() != kind; });
    return std::exchange(Events_, {});
}

std::vector<std::string> Player::TakeErrors()
{
    // Ordinary events fetched along the way stay in `Events_` for the next call of `Events`.
    Collect(Send("events"));
    return std::exchange(Errors_, {});
}

void Player::Shot(const std::filesystem::path& file)
{
    Send("shot", {{"file", file.string()}});
}
