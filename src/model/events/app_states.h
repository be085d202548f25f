// The small state types that travel with the game's events.

#pragma once

#include "engine/data/enum_names.h"

#include <cstdint>

namespace Brevanto::Sudoku {

/// Which of the older panels is showing.
enum class GameRenderState : int32_t {
    None = -2,
    Transitioning,
    MainMenu,
    DailyMenu,
    RandomMenu,
    CampaignMenu,
    Puzzle,
    Settings,
    Statistics,
    DailyCups,
    CampaignRewards,
};
NAME_ENUM(GameRenderState, None, Transitioning, MainMenu, DailyMenu, RandomMenu, CampaignMenu, Puzzle, Settings,
          Statistics, DailyCups, CampaignRewards)

/// `OnBoarding` is the tutorial game.
enum class GameState : int32_t { None, OnBoarding };
NAME_ENUM(GameState, None, OnBoarding)

} // namespace Brevanto::Sudoku
