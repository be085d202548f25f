// The real program, in a real window on a virtual X server.

#include "engine/data/content.h"
#include "engine/data/files.h"
#include "support/player.h"

#include <gmock/gmock.h>

#include <csignal>
#include <thread>

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class WindowTest : public testing::Test {
protected:
    /// The program's command line, with no display when `display` is empty, and out of reach of the user's desktop.
    std::vector<std::string> Game(const std::string& display, const std::vector<std::string>& options = {}) const
    {
        std::vector<std::string> command{"env",
                                         "-u",
                                         "WAYLAND_DISPLAY",
                                         "QT_QPA_PLATFORM=xcb",
                                         "DISPLAY=" + display,
                                         "ALSOFT_DRIVERS=null",
                                         "DBUS_SESSION_BUS_ADDRESS=disabled:",
                                         "XDG_DATA_HOME=" + Temp.Path.string(),
                                         ProgramPath("ploventa")};
        command.insert(command.end(), options.begin(), options.end());
        return command;
    }

    std::string StartServer()
    {
        Server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "540x960x24", "-fbdir",
                                                 Temp.Path, "-nocursor", "-noreset", "-nolisten", "tcp"});
        return ":" + Server_->ReadLine().value();
    }

    void TearDown() override
    {
        // Asked rather than killed, so that it removes its socket.
        if (Server_) {
            Server_->Signal(SIGTERM);
            Server_->Wait();
        }
    }

    std::string Picture() const { return ReadFile(Temp.Path / "Xvfb_screen0"); }

    /// Waits for a picture other than `old` that then stands still.
    [[nodiscard]] bool SettlesOnAnotherPicture(const std::string& old) const
    {
        for (int attempt = 0; attempt < 40; ++attempt) {
            const std::string picture = Picture();
            std::this_thread::sleep_for(700ms);
            if (picture != old && picture == Picture())
                return true;
        }
        return false;
    }

    static void ExpectRefusal(std::vector<std::string> command, const std::string& reason)
    {
        ChildProcess game(std::move(command), ChildProcess::Errors::Capture);
        const std::string said = game.ReadToEnd();
        EXPECT_THAT(said, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_THAT(game.Wait(), testing::AnyOf(1, 2)) << reason;
    }

    TempFolder Temp;

private:
    std::optional<ChildProcess> Server_;
};

/// Where the first screen has the button that leads home.
Vec2 FirstButton()
{
    Player player;
    player.Wait(5);
    return player.Find("MainButton").value().Bounds.Center();
}

TEST_F(WindowTest, AClickChangesThePictureAndASignalQuits)
{
    const Vec2 button = FirstButton();
    const std::string display = StartServer();
    const std::string blank = Picture();
    ChildProcess game(Game(display, {"--size", "540x960"}));
    ASSERT_TRUE(SettlesOnAnotherPicture(blank));

    const std::string first = Picture();
    ChildProcess mouse({"env", "DISPLAY=" + display, "xdotool", "mousemove", std::to_string(std::lround(button.x)),
                        std::to_string(std::lround(button.y)), "click", "1"});
    ASSERT_EQ(mouse.Wait(), 0);
    EXPECT_TRUE(SettlesOnAnotherPicture(first));

    ExpectRefusal(Game(display), "already");
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_EQ(std::filesystem::status(Temp.Path / "ploventa").permissions(), std::filesystem::perms::owner_all);
}

TEST_F(WindowTest, WhatCannotStartSaysWhyInOneLine)
{
    ExpectRefusal(Game(""), "no display");
    ExpectRefusal(Game("", {"--colour"}), "--colour");
    ExpectRefusal(Game("", {"--size", "big"}), "--size");
    ExpectRefusal(Game(StartServer(), {"--settings", Temp.Put("broken.json", "{")}), "broken.json");
    for (const char* option : {"--help", "--version"})
        EXPECT_EQ(ChildProcess(Game("", {option}), ChildProcess::Errors::Capture).Wait(), 0) << option;
}

} // namespace
