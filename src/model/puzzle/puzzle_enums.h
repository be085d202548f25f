// The kinds and states of a game. Save files and the bank store the numbers.

#pragma once

#include "engine/data/enum_names.h"

#include <array>
#include <cstdint>

namespace Brevanto::Sudoku {

enum class GameDifficulty : int32_t {
    NotInUse_Kids0,
    NotInUse_Kids1,
    Easy,
    Medium,
    Hard,
    VeryHard,
    GrandMaster,
    VeryEasy
};
NAME_ENUM(GameDifficulty, NotInUse_Kids0, NotInUse_Kids1, Easy, Medium, Hard, VeryHard, GrandMaster, VeryEasy)

/// The levels that a player can choose, easiest first.
inline constexpr std::array PlayableDifficulties{GameDifficulty::VeryEasy, GameDifficulty::Easy,
                                                 GameDifficulty::Medium,   GameDifficulty::Hard,
                                                 GameDifficulty::VeryHard, GameDifficulty::GrandMaster};

enum class PuzzleSource : int32_t { Random, Daily, Campaign };
NAME_ENUM(PuzzleSource, Random, Daily, Campaign)

enum class PuzzleProgressState : int32_t { None, Playing, Solved, Failed };
NAME_ENUM(PuzzleProgressState, None, Playing, Solved, Failed)

enum class PuzzleMission : int32_t { None, NoErrors, Timed };
NAME_ENUM(PuzzleMission, None, NoErrors, Timed)

enum class RewardType : int32_t { None, Hints, CampaignLevel, DailyMonthCup, Mission };
NAME_ENUM(RewardType, None, Hints, CampaignLevel, DailyMonthCup, Mission)

/// False for a number that no member has, which only a damaged file can hold.
template <NamedEnum Enum>
bool IsMember(Enum value)
{
    for (const EnumTable::Member& member : EnumTableOf(value).Members()) {
        if (member.Value == static_cast<int64_t>(value))
            return true;
    }
    return false;
}

} // namespace Brevanto::Sudoku
