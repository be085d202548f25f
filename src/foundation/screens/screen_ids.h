// The identities of the screens.

#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace Brevanto::Sudoku::UI {

/// Two are the same screen when their names are equal.
struct ScreenID {
    consteval explicit ScreenID(std::string_view screenName) : ScreenID(screenName, screenName) {}
    consteval ScreenID(std::string_view screenName, std::string_view templateName)
        : name(screenName), defaultTemplateName(templateName)
    {
    }

    constexpr bool operator==(const ScreenID& other) const { return name == other.name; }

    std::string_view name;
    /// The template of the screen bundle that a push loads when it names none.
    std::string_view defaultTemplateName;
};

/// The other screen of a change of focus, when there is one. It compares with an id directly.
using OtherScreen = std::optional<ScreenID>;

namespace ScreenIDs {

inline constexpr ScreenID LOADING_SCREEN{"UITransitionScreen"};
inline constexpr ScreenID MAIN_MENU{"UIHomeScreen"};
inline constexpr ScreenID GAME_SCREEN{"UiGameScreen"};
inline constexpr ScreenID SETTINGS_SCREEN{"UISettingsScreen"};
inline constexpr ScreenID THEME_SCREEN{"UIThemeScreen"};
inline constexpr ScreenID LANGUAGE_SCREEN{"UILanguageScreen"};
inline constexpr ScreenID DIFFICULTY_SCREEN{"UIDificultyWindowScreen"};
inline constexpr ScreenID FINISH_SCREEN{"UIFinishScreen"};
inline constexpr ScreenID DAILY_CHALLENGE_SCREEN{"UIDailyScreen"};
inline constexpr ScreenID STATISTICS_SCREEN{"UIStatisticsScreen"};
inline constexpr ScreenID DAILY_GIFT_SCREEN{"UIDailyGiftScreen"};
inline constexpr ScreenID HINT_SCREEN{"UiHintSpacerScreen"};
inline constexpr ScreenID RATE_US_SCREEN{"UIRateUsScreen"};
inline constexpr ScreenID MORE_GAMES_SCREEN{"UIMoreGamesScreen"};
inline constexpr ScreenID MESSAGE_SCREEN{"UIMessageScreen"};
inline constexpr ScreenID QUICK_MESSAGE_SCREEN{"UiMessageSpacerScreen"};
inline constexpr ScreenID PAUSE_SCREEN{"UIPauseScreen"};
inline constexpr ScreenID TUTORIAL_SCREEN{"UITutorialScreen"};
inline constexpr ScreenID TROPHIES_SCREEN{"UITrophiesScreen"};
inline constexpr ScreenID MISSIONS_SCREEN{"UIMissionsScreen"};

} // namespace ScreenIDs

} // namespace Brevanto::Sudoku::UI

template <>
struct std::hash<Brevanto::Sudoku::UI::ScreenID> {
    size_t operator()(const Brevanto::Sudoku::UI::ScreenID& id) const { return hash<string_view>{}(id.name); }
};
