// The list of the maker's other games, each a link to its store page.

#pragma once

#include "engine/assets/template.h"
#include "foundation/essentials/udictionary.h"
#include "foundation/screens/ui_screen.h"
#include "screens/widgets/ui_header.h"

namespace Brevanto::Sudoku::UI {

class UIMoreGamesScreen final : public UIScreen {
public:
    /// By their places in the setting "more_games". Only a game with an icon is listed, in the order of the icons.
    Quorrel::Essentials::UDictionary<int, Sprite> Icons;
    Template GameEntryTemplate;
    Ref<UIHeader> Header;
    Ref<SceneObject> ScrollContent;
    /// Shows while no game is listed.
    Ref<SceneObject> EmptyNotice;

    void Describe(Fields& fields) override;

    void OnPush(const Data& data) override;
    void OnPop() override { PopFinished(); }
    void Refresh(const IFluxEvent* fluxEvent) override;

    static void OnGameClick(const std::string& link);

private:
    void OnSetup() override {}
    void ListGames();
    void SetupStrings();
};

} // namespace Brevanto::Sudoku::UI
