// A walk through every screen, dialog and tab of the game, in any language and on any display.

#pragma once

#include "play/game_player.h"

class Tour {
public:
    /// Called at each sight, once it has come to rest, with a name that suits a file.
    using Visitor = std::function<void(const std::string& sight)>;
    /// Called before the first frame of each run.
    using Preparation = std::function<void()>;

    /// `player` has not run a frame yet, and its clock starts at `Today`.
    Tour(GamePlayer& player, Preparation prepare, Visitor visit);

    static constexpr char Today[] = "2025-09-24T10:15:00";

    void Walk();

private:
    void FirstSession();
    void ComeBackAsARegular();
    void Calendar();
    void GiftAndTrophies();
    void Statistics();
    void Settings();
    void PagesBelowSettings();
    void StartOfAGame();
    void SetbacksOfAGame();
    void TutorialToItsEnd();

    void See(const std::string& sight, double settleSeconds = 0.6);
    void Open(std::string_view button, const std::string& sight, double settleSeconds = 0.6);
    /// Sees each further screenful of the upright list of that name.
    void ScrollToEnd(std::string_view list, const std::string& sight);

    GamePlayer& Me_;
    const Preparation Prepare_;
    const Visitor Visit_;
};
