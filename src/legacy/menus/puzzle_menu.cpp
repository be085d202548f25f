/*
 * Runs the older game panel by passing store events on to the board and keeping the hint counter
 * up to date. Opening and restarting a puzzle both end in InitPuzzle, which gives the store's
 * current puzzle to the view. GetHint either spends a hint on the board or pauses it behind the
 * hint popup.
 */
#include "legacy/menus/puzzle_menu.h"

#include "foundation/localization/localized_text.h"
#include "game/store/sudoku_store.h"
#include "legacy/common/named_calls.h"
#include "model/settings/settings_v1.h"
#include "services/ads/ads_manager.h"

namespace Brevanto::Sudoku::Legacy {

REGISTER_COMPONENT(PuzzleMenu);

void PuzzleMenu::Describe(Fields& fields)
{
    MenuPanel::Describe(fields);
    fields("_PuzzleView", PuzzleView_)("_VictoryView", VictoryView_)("_DefeatView", DefeatView_)("_HintView",
                                                                                                 HintView_);
    fields("_ThemeSelector", ThemeSelector_)("_ThemePanel", ThemePanel_);
    fields("_PuzzleDescriptionValue", PuzzleDescriptionValue_)("_HintsValue", HintsValue_);
    fields("_TopButtons", TopButtons_)("_KeyboardButtons", KeyboardButtons_);
}

bool PuzzleMenu::OnCall(std::string_view name, std::string_view argument)
{
    // The base class tries the name first, so the clip calls of MenuPanel keep working here.
    return MenuPanel::OnCall(name, argument) ||
           CallByName(*this, name, {{"GetHint", &PuzzleMenu::GetHint}, {"OpenThemeMenu", &PuzzleMenu::OpenThemeMenu}});
}

void PuzzleMenu::OnStart()
{
    MenuPanel::OnStart();
    // The view is set up before RefreshTranslation, below, calls into it.
    PuzzleView_->Initialize();
    for (const Ref<Component>& popup :
         std::initializer_list<Ref<Component>>{VictoryView_, DefeatView_, HintView_, ThemeSelector_, ThemePanel_})
        SetActive(popup, false);
    RefreshTranslation();
}

void PuzzleMenu::Refresh(const IFluxEvent* event)
{
    if (EventAs<InitPuzzleEvent>(event)) {
        OnPuzzleOpened();
    } else if (EventAs<PuzzleRestartEvent>(event)) {
        // A restart goes straight to InitPuzzle, so it is not registered as another opening and
        // does not ask for an interstitial.
        InitPuzzle();
    } else if (EventAs<ResetPuzzleDefeatEvent>(event)) {
        PuzzleView_->OnDefeatReset();
    } else if (EventAs<LanguageChangedEvent>(event)) {
        RefreshTranslation();
    } else if (EventAs<StartRewardEvent>(event)) {
        ShowHintBalance();
    } else if (EventAs<SettingsChangedEvent>(event)) {
        PuzzleView_->OnThemeChange();
        PuzzleView_->OnSettingsChanged();
    }
}

void PuzzleMenu::OnPuzzleOpened()
{
    SettingsV1::RegisterPuzzleOpen();
    if (SettingsV1::CanShowInterstitial() && Quorrel::Ads::AdsManager::Instance().HasInterstitial())
        StartRoutine(ShowInterstitial());
    InitPuzzle();
}

void PuzzleMenu::InitPuzzle()
{
    // Without a current puzzle the view keeps what it has, but the hint balance is still redrawn.
    if (const std::shared_ptr<SudokuPuzzle> puzzle = Store_->CurrentPuzzle())
        PuzzleView_->InitializePuzzle(puzzle);
    ShowHintBalance();
}

void PuzzleMenu::RefreshTranslation()
{
    UpdateLocalizedFont(HintsValue_, FontKeyEnum::NORMAL);
    // The description's font is updated only while there is no current puzzle.
    if (!Store_->CurrentPuzzle())
        UpdateLocalizedFont(PuzzleDescriptionValue_, FontKeyEnum::NORMAL);
    PuzzleView_->RefreshTranslation();
}

void PuzzleMenu::GetHint()
{
    if (Store_->GlobalHints() <= 0) {
        // The pause must come before Show, which may call back at once when no rewarded
        // advertisement is ready. In the other order the board would resume first and then stay
        // paused.
        PuzzleView_->Pause();
        HintView_->Show([view = PuzzleView_] { view->Resume(); });
    } else if (PuzzleView_->UseHint()) {
        Dispatch(HintUsedEvent{});
        // The balance is read again only after the event has gone out, so that a count changed by
        // it is the one shown. When UseHint returns false, neither step runs.
        ShowHintBalance();
    }
}

void PuzzleMenu::ShowHintBalance()
{
    SetLocalizedTextLiteral(HintsValue_, std::to_string(Store_->GlobalHints()), FontKeyEnum::NORMAL);
}

} // namespace Brevanto::Sudoku::Legacy
