/*
 * Builds a list of games from a table of icons and opens a game's link when its entry is clicked.
 * A push builds the entries and then sets the header. A language change sets only the header, so
 * entries keep the names they were built with.
 */
#include "screens/more_games/ui_more_games_screen.h"

#include "foundation/essentials/macros.h"
#include "foundation/essentials/ui_utils.h"
#include "model/events/game_events.h"
#include "platform/links.h"
#include "screens/more_games/more_games_button.h"
#include "services/audio/audio_manager.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(UIMoreGamesScreen);

void UIMoreGamesScreen::Describe(Fields& fields)
{
    UIScreen::Describe(fields);
    fields("Icons", Icons)("GameEntryTemplate", GameEntryTemplate)("Header", Header);
    fields("ScrollContent", ScrollContent)("EmptyNotice", EmptyNotice);
}

void UIMoreGamesScreen::OnPush(const Data&)
{
    OnRefresh();
    Audio::AudioManager::Instance().PlayMusic(Audio::MusicKeysEnum::HomeProfile);
    if (ScrollContent)
        ListGames();
    SetupStrings();
    PushFinished();
}

void UIMoreGamesScreen::Refresh(const IFluxEvent* fluxEvent)
{
    if (EventAs<LanguageChangedEvent>(fluxEvent))
        SetupStrings();
}

void UIMoreGamesScreen::OnGameClick(const std::string& link)
{
    Platform::Links::Current().Open(link);
}

void UIMoreGamesScreen::ListGames()
{
    // Clears the entries of an earlier push, which would otherwise be listed twice.
    Quorrel::Utilities::DestroyAllChildren(*ScrollContent);
    bool listedAny = false;
    for (const auto& [game, icon] : Icons) {
        const std::string link = Macros::GetGameLink(game);
        if (!icon || link.empty())
            continue;
        // Set before the entry is made, so the notice depends on whether a game qualifies, not on
        // what the template carries.
        listedAny = true;
        // The handler keeps its own copy of the link, since the loop's string is gone by the time
        // of a click.
        if (auto* button = GameEntryTemplate.Instantiate(ScrollContent.Get()).Get<MoreGamesButton>())
            button->Initialize(icon, Macros::GetGameName(game), [link] { OnGameClick(link); });
    }
    SetActive(EmptyNotice, !listedAny);
}

void UIMoreGamesScreen::SetupStrings()
{
    Header->SetupTitle(LocalizationKeyEnum::MORE_GAMES, FontKeyEnum::LIGHT_SHADOW);
    Header->SetupSubtitle(LocalizationKeyEnum::MORE_GAMES_LONG, FontKeyEnum::ROBOTO);
}

} // namespace Brevanto::Sudoku::UI
