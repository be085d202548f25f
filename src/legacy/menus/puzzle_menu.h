// The older game panel, around the older board. It must never share a scene with the game's own board: both would
// play the current puzzle, each with its clock.

#pragma once

#include "legacy/board/sudoku_puzzle_view.h"
#include "legacy/menus/menu_panel.h"
#include "legacy/popups/defeat_view.h"
#include "legacy/popups/hint_view.h"
#include "legacy/popups/theme_selector_view.h"
#include "legacy/popups/victory_view.h"

namespace Brevanto::Sudoku::Legacy {

class PuzzleMenu final : public MenuPanel {
public:
    void Describe(Fields& fields) override;
    bool OnCall(std::string_view name, std::string_view argument) override;
    /// It does not follow the transition events.
    void Refresh(const IFluxEvent* event) override;

    void InitPuzzle();
    void RefreshTranslation();
    void UpdatePuzzleDesc(const SudokuPuzzle&) {}
    /// A hint is charged only when it fills a cell.
    void GetHint();
    void OpenThemeMenu() { ThemePanel_->Open(); }

private:
    void OnStart() override;
    void OnPuzzleOpened();
    void ShowHintBalance();
    Routine ShowInterstitial() { co_return; }

    Ref<SudokuPuzzleView> PuzzleView_;
    Ref<VictoryView> VictoryView_;
    Ref<DefeatView> DefeatView_;
    Ref<HintView> HintView_;
    Ref<ThemeSelectorView> ThemeSelector_;
    Ref<ThemeSelectorView> ThemePanel_;
    Ref<Label> PuzzleDescriptionValue_;
    Ref<Label> HintsValue_;
    std::vector<Ref<SceneObject>> TopButtons_;
    std::vector<Ref<Image>> KeyboardButtons_;
};

} // namespace Brevanto::Sudoku::Legacy
