// The real program, in a real window on a virtual X server.

#include "play/virtual_desktop.h"
#include "support/player.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <thread>

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// Starts the built game as a child process on a virtual X display and judges it from outside, by
// screenshots, exit codes, captured output and the folder it leaves behind. Tests that let the
// game run photograph the blank display first, then wait until the picture differs and stands
// still before they click or send a signal. Command lines that must be refused go through one
// shared helper.
class WindowTest : public testing::Test {
protected:
    std::vector<std::string> Game(const std::string& display, const std::vector<std::string>& options = {}) const
    {
        return VirtualDesktop::GameCommand(display, Temp.Path, options);
    }

    /// Waits for a picture other than `old` that then stands still.
    [[nodiscard]] bool SettlesOnAnotherPicture(const std::string& old) const
    {
        // Both pictures, 700 ms apart, must agree with each other and differ from the old one, so
        // a moment within an animation does not count. Forty attempts mean giving up after some 28
        // seconds.
        for (int attempt = 0; attempt < 40; ++attempt) {
            const std::string picture = Desktop.Picture();
            std::this_thread::sleep_for(700ms);
            if (picture != old && picture == Desktop.Picture())
                return true;
        }
        return false;
    }

    static void ExpectRefusal(std::vector<std::string> command, const std::string& reason)
    {
        ChildProcess game(std::move(command), ChildProcess::Errors::Capture);
        const std::string said = game.ReadToEnd();
        EXPECT_THAT(said, HasSubstr(reason));
        // Exactly one newline, so silence fails as well as a longer report.
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_THAT(game.Wait(), testing::AnyOf(1, 2)) << reason;
    }

    TempFolder Temp;
    VirtualDesktop Desktop{540, 960};
};

/// Where the first screen has the button that leads home.
Vec2 FirstButton()
{
    // The point is looked up in the running screens instead of being written down here, so moving
    // the button needs no change to the test.
    Player player;
    player.Wait(5);
    return player.Find("MainButton").value().Bounds.Center();
}

TEST_F(WindowTest, AClickChangesThePictureAndASignalQuits)
{
    const Vec2 button = FirstButton();
    const std::string display = Desktop.Display();
    const std::string blank = Desktop.Picture();
    // The window is as large as the desktop, so the point from FirstButton can be clicked as it
    // is.
    ChildProcess game(Game(display, {"--size", "540x960"}));
    ASSERT_TRUE(SettlesOnAnotherPicture(blank));

    // Taken anew, because the click must be judged against the settled first screen and no longer
    // against the blank display.
    const std::string first = Desktop.Picture();
    Desktop.Click(button);
    EXPECT_TRUE(SettlesOnAnotherPicture(first));

    // The first game still runs on this display and folder, which is what the second must refuse;
    // the signal therefore has to come after.
    ExpectRefusal(Game(display), "already");
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
    // That is mode 0700: group and others get no access to the folder.
    EXPECT_EQ(std::filesystem::status(Temp.Path / "ploventa").permissions(), std::filesystem::perms::owner_all);
}

/// A machine without a sound card, which the game must bear in silence: the sound layer knows of no device.
TEST_F(WindowTest, APlainRunSaysNothingAndAnInterruptQuits)
{
    std::vector<std::string> command = Game(Desktop.Display(), {"--size", "540x960"});
    // The assignments go in just ahead of the program's path, so they reach the launching command
    // and are not read as options of the game.
    command.insert(std::ranges::find(command, ProgramPath("ploventa")),
                   {"ALSOFT_DRIVERS=alsa", "ALSA_CONFIG_PATH=" + Temp.Put("alsa.conf", "").string()});
    const std::string blank = Desktop.Picture();
    ChildProcess game(std::move(command), ChildProcess::Errors::Capture);
    ASSERT_TRUE(SettlesOnAnotherPicture(blank));
    game.Signal(SIGINT);
    // Read after the interrupt, so a message written while quitting would count too.
    EXPECT_EQ(game.ReadToEnd(), "");
    EXPECT_EQ(game.Wait(), 0);
}

TEST_F(WindowTest, WhatCannotStartSaysWhyInOneLine)
{
    ExpectRefusal(Game(""), "no display");
    // There is no display here either, yet the reason must name the option, so options have to be
    // judged before the display is.
    ExpectRefusal(Game("", {"--colour"}), "--colour");
    ExpectRefusal(Game("", {"--size", "big"}), "--size");
    ExpectRefusal(Game(Desktop.Display(), {"--settings", Temp.Put("broken.json", "{")}), "broken.json");
    // Both must succeed even without a display.
    for (const char* option : {"--help", "--version"})
        EXPECT_EQ(ChildProcess(Game("", {option}), ChildProcess::Errors::Capture).Wait(), 0) << option;
}

} // namespace
