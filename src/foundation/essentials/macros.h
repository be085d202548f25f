// The names that code and content share.

#pragma once

#include <string>

namespace Macros {

// The keys of a screen's parameters.
inline constexpr char DATA_DATE[] = "Date";
inline constexpr char DATA_DIFFICULTY[] = "Difficulty";
inline constexpr char DATA_ID[] = "ID";
inline constexpr char DATA_PUZZLE[] = "Sudoku_Puzzle";
inline constexpr char DATA_VALUE[] = "Value";
inline constexpr char DATA_MESSAGE[] = "Message_Data";
inline constexpr char DATA_KEY[] = "Localized_Key";
inline constexpr char DATA_LITERAL[] = "Localized_Literal";
inline constexpr char DATA_ARGS[] = "Localized_Args";
inline constexpr char DATA_DAILY[] = "Is_Daily";
inline constexpr char DATA_CONTINUE[] = "Is_Continue";
inline constexpr char DATA_TYPE[] = "Type";

// Scenes.
inline constexpr char BOOTSTRAP_SCENE[] = "Bootstrap";
inline constexpr char GAME_SCENE[] = "GameScene";

// Animator parameters.
inline constexpr char BOOL_PLAY[] = "Play";
inline constexpr char BOOL_HIDDEN[] = "Hidden";
inline constexpr char BOOL_LOCKED[] = "Locked";
inline constexpr char BOOL_SELECTION[] = "Selection";
inline constexpr char BOOL_OPEN[] = "Open";
inline constexpr char FLOAT_FILL[] = "Fill";
inline constexpr char FLOAT_STATE[] = "State";
inline constexpr char FLOAT_SPEED[] = "Speed";
inline constexpr char FLOAT_POSITION[] = "Position";
inline constexpr char FLOAT_RATE[] = "Rate";
inline constexpr char TRIGGER_INSTANT[] = "Instant";
inline constexpr char TRIGGER_SHAKE[] = "Shake";
inline constexpr char TRIGGER_SPACER_R[] = "Spacer-R";
inline constexpr char TRIGGER_SPACER_L[] = "Spacer-L";
inline constexpr char TRIGGER_JUMP[] = "Jump";

// Object layers.
inline constexpr char IN_GAME_LAYER[] = "In-Game UI";
inline constexpr char UI_LAYER[] = "UI_Layer";

// Sorting layers.
inline constexpr char UI_SORTING_LAYER[] = "UI";
inline constexpr char GAME_EFFECTS_LAYER[] = "2D Game Effects";
inline constexpr char OVERLAY_EFFECTS_LAYER[] = "Overlay Effects";

/// The maker's other games, from the setting "more_games": a list of objects with a "name" and a "link".
/// Both are empty for an index outside the list.
std::string GetGameName(int index);
std::string GetGameLink(int index);

} // namespace Macros
