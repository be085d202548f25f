// A fixture for tests of play on the board: a returning player, in a random game.

#pragma once

#include "play/game_player.h"

#include <gmock/gmock.h>

class BoardGame : public testing::Test {
protected:
    /// `settings` are members of the settings record.
    void Start(Json::Members settings = {}, std::string_view level = "VeryEasy", int wins = 0)
    {
        Me.Return(3, wins);
        Me.PutRecord("settings_data", std::move(settings));
        Me.StartGame(level);
        Me.WaitForBoard();
        Solution = Me.Solution();
        Empty = Me.EmptyCells();
    }

    /// From any state of a game in play, through a new run.
    void QuitAndContinue()
    {
        Me.Restart();
        Me.Press("ContinueGameButton");
    }

    void PressKey(int digit) { Me.Press("Key" + std::to_string(digit)); }
    int Digit(int cell) { return Me.Board().at(cell); }
    std::vector<int> Notes(int cell) { return FromJsonTree<std::vector<int>>(Drawn(cell)["notes"]); }
    std::string State(int cell) { return Drawn(cell)["state"].AsText(); }
    Json SavedGame() { return Me.Record("random")["_ActiveGameState"]; }

    /// Two empty cells of one row.
    std::pair<int, int> EmptyPeers() const
    {
        const auto first = std::ranges::adjacent_find(Empty, [](int a, int b) { return a / 9 == b / 9; });
        return {*first, *std::next(first)};
    }

    GamePlayer Me;
    GamePlayer::Digits Solution{};
    /// The cells that were empty at the start.
    std::vector<int> Empty;

private:
    Json Drawn(int cell) { return Me.Look()["board"][static_cast<size_t>(cell)]; }
};
