// Someone who plays the whole game for a test, through a real ploventa-drive (docs/driver.md).

#pragma once

#include "engine/core/geometry.h"
#include "engine/data/json.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// An entry of the `objects` of `look`.
struct SeenObject {
    std::string Path;
    /// Window pixels from the top left.
    Rect Bounds;
    std::string Text;
    bool Tappable = false;
    bool Overflow = false;
    bool Control = false;
    bool MissingGlyph = false;
};

/// A refused request, and a wait that runs out, throw, which ends the test and says what was on the screen. An `error`
/// event that the test does not take, and an exit status other than 0, fail it.
///
/// A `name` is the end of an object's path, such as "CloseButton" or "Header/_Title". Of several, the topmost is meant.
class Player {
public:
    /// The virtual seconds that a wait may take.
    static constexpr double Patience = 15;

    enum class Painting { OnlyForShots, EveryFrame };

    /// `options` are further words of the command line, such as `{"--locale", "pt-BR"}`.
    explicit Player(std::vector<std::string> options = {}, Painting painting = Painting::OnlyForShots);
    ~Player();

    /// `Send("clock", {{"now", "2025-03-08T00:00:01"}})`
    Json Send(std::string request, Json::Members members = {});

    void Wait(double seconds);
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds = Patience);
    /// Until the screen with this template is the top of the stack and something on it takes taps.
    void WaitForScreen(std::string_view name, double seconds = Patience);

    Json Look() { return Send("look"); }
    /// Top first.
    std::vector<std::string> Screens();
    std::vector<SeenObject> Objects();
    std::optional<SeenObject> Find(std::string_view name);
    /// The text of the label of that name, or of the first one on the object of that name; waits until there is one.
    std::string TextOf(std::string_view name);
    /// The text of a key in the current language.
    std::string Text(std::string key);

    /// Waits until it is tappable and has stopped moving.
    void Tap(std::string_view name);
    /// Likewise for the button with this text on it.
    void TapText(std::string_view text);
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds = 0.3);

    /// A save file's JSON; null with no file.
    Json Record(std::string name);
    /// Before the first frame of a run.
    void PutRecord(std::string name, Json value);

    /// What went out since the last call, errors aside; of one kind only unless `kind` is empty. The rest is dropped.
    std::vector<Json> Events(std::string_view kind = {});
    /// The messages of the `error` events since the last call, for a test that expects them.
    std::vector<std::string> TakeErrors();

    void Shot(const std::filesystem::path& file);

    /// Quits, and starts again on the same data folder: with the same options, or with others.
    void Restart();
    void Restart(std::vector<std::string> options);
    /// Kills the driver as a crash would, with no chance to save, and starts it again with the same options. The kill
    /// comes `later` on the wall clock, whose time the game's own threads, such as the one that writes saves, run on.
    void KillAndRestart(std::chrono::milliseconds later = {});

    pid_t DriverId() const { return Driver_->Id(); }
    std::filesystem::path DataFolder() const { return Temp.Path / "data"; }

    const TempFolder Temp;
    /// A command that later launches go through, such as `{"nice"}`.
    std::vector<std::string> Launcher;

private:
    void Launch();
    void Quit();
    void Collect(const Json& answer);
    void TapFirst(std::string_view what, const std::function<bool(const SeenObject&)>& matches);

    std::vector<std::string> Options_;
    const Painting Painting_;
    std::optional<ChildProcess> Driver_;
    std::vector<Json> Events_;
    std::vector<std::string> Errors_;
};
