/*
 * Keeps the player's choice of theme as an id in the saved data and mirrors its position in the
 * theme database. `Initialize` loads that data, and until then the getters act as if there were no
 * themes. The name, title and colour getters go through `GetCurrentTheme`, so they share its
 * fallbacks. A change is stored first and then announced by an event; nothing is repainted here at
 * that point.
 */
#include "theming/theme_manager.h"

#include "model/events/game_events.h"
#include "model/events/sk_dispatcher.h"
#include "theming/theme_helper.h"

#include <algorithm>

namespace Brevanto::Sudoku {

using Quorrel::Localization::LocalizationKeyEnum;

namespace {

constexpr std::string_view DefaultColorCode = "#154D66";

// Matched exactly against a theme's `Name`; a name without a row has no title.
constexpr std::pair<std::string_view, LocalizationKeyEnum> ThemeTitles[] = {
    {"White", LocalizationKeyEnum::THEME_WHITE},
    {"Sepia", LocalizationKeyEnum::THEME_SEPIA},
    {"Dark", LocalizationKeyEnum::THEME_DARK},
};

} // namespace

REGISTER_COMPONENT(ThemeManager);

const Themes::ThemeRemoteConfig* ThemeManager::RemoteConfig()
{
    return Existing() ? Existing()->ThemeRemoteConfig_.Get() : nullptr;
}

void ThemeManager::Describe(Fields& fields)
{
    fields("IDsDatabase", IDsDatabase)("ThemesDatabase", ThemesDatabase)("StatefulDatabase", StatefulDatabase);
}

void ThemeManager::Initialize()
{
    ThemeRemoteConfig_ = Object().Get<Themes::ThemeRemoteConfig>();
    ThemesData_ = Sudoku::ThemesData::Load(Sudoku::ThemesData::FileName);
    // Runs after the load, since without the data there is no current theme. `IndexOf` has a value
    // here because `current` comes from the list it searches.
    if (const Theme* current = GetCurrentTheme())
        ThemesDatabase->CurrentThemeIndex = *IndexOf(current->ID);
}

void ThemeManager::SaveData()
{
    if (ThemesData_)
        ThemesData_->Save();
}

void ThemeManager::DeleteData()
{
    if (!ThemesData_)
        return;
    ThemesData_->Clear();
    // Loads after the clear, so the old contents are not read back.
    ThemesData_ = Sudoku::ThemesData::Load(Sudoku::ThemesData::FileName);
}

const std::vector<Asset<Theme>>& ThemeManager::GetAllThemes() const
{
    // Static because a reference is returned, which must outlive the call.
    static const std::vector<Asset<Theme>> none;
    return ThemesData_ && ThemesDatabase ? ThemesDatabase->Values : none;
}

// Counts from zero, so the third theme gives 2. The first match wins.
std::optional<int> ThemeManager::IndexOf(const std::string& id) const
{
    const std::vector<Asset<Theme>>& themes = GetAllThemes();
    const auto found = std::ranges::find(themes, id, &Theme::ID);
    return found == themes.end() ? std::nullopt : std::optional(static_cast<int>(found - themes.begin()));
}

// Not const: an empty choice is filled in with the first theme's id, in memory only until the next
// save. A saved id that matches nothing is kept and gives null, not the first theme.
const Theme* ThemeManager::GetCurrentTheme()
{
    const std::vector<Asset<Theme>>& themes = GetAllThemes();
    if (themes.empty())
        return nullptr;
    if (ThemesData_->CurrentTheme.empty())
        ThemesData_->CurrentTheme = themes.front()->ID;
    const std::optional<int> index = IndexOf(ThemesData_->CurrentTheme);
    return index ? themes[*index].get() : nullptr;
}

std::string ThemeManager::GetCurrentThemeID()
{
    const Theme* theme = GetCurrentTheme();
    return theme ? theme->ID : "";
}

std::string ThemeManager::GetCurrentThemeName()
{
    const Theme* theme = GetCurrentTheme();
    return theme ? theme->Name : "";
}

LocalizationKeyEnum ThemeManager::GetCurrentThemeLocalizedKey()
{
    // Without a theme the name is empty, which has no title, so the result is `None`.
    return TitleKeyOf(GetCurrentThemeName());
}

LocalizationKeyEnum ThemeManager::TitleKeyOf(std::string_view name)
{
    const auto* title = std::ranges::find(ThemeTitles, name, &std::pair<std::string_view, LocalizationKeyEnum>::first);
    return title == std::end(ThemeTitles) ? LocalizationKeyEnum::None : title->second;
}

std::string ThemeManager::GetColorCode(Themes::ThemeColoursEnum colorEnum)
{
    // `None`, a missing theme and a colour the theme lacks all end in the default code. Colours
    // are looked up by the enum value's name.
    const Theme* theme = colorEnum == Themes::ThemeColoursEnum::None ? nullptr : GetCurrentTheme();
    const Color* color = theme ? theme->Colours.Find(NameOf(colorEnum)) : nullptr;
    return color ? color->ToCode() : std::string(DefaultColorCode);
}

void ThemeManager::SetCurrentTheme(const std::string& id)
{
    const std::optional<int> index = IndexOf(id);
    if (!index)
        return;
    // An index was found, so the data and the database both exist. The event goes last, so its
    // listeners already see the new theme. Choosing the current theme again still saves and
    // dispatches.
    ThemesData_->CurrentTheme = id;
    ThemesDatabase->CurrentThemeIndex = *index;
    ThemesData_->Save();
    SKDispatcher::Instance().Dispatch(ThemeChangedEvent());
}

void ThemeManager::ApplyThemeToThemeUpdater(Themes::ThemeUpdater* themeUpdater)
{
    // An unforced pass without a state: stateful ids are left alone, and elements that already had
    // this theme are skipped.
    Themes::ThemeHelper::ApplyTheme(themeUpdater, GetCurrentThemeID());
}

} // namespace Brevanto::Sudoku
