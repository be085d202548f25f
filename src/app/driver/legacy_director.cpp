/*
 * Moves between the older menu panels in place of the game's own navigation. Requests come in
 * through OnCall, MoveTo, dispatched events and the game store's changes, and lead to MoveTo,
 * which marks the store as transitioning and announces the move. The finish event then comes back
 * through OnDispatch, and FinishMove settles the state. Current_ already names the target while a
 * move is under way, whereas the store's render state says whether the move has ended.
 */
#include "app/driver/legacy_director.h"

#include "engine/core/log.h"
#include "engine/routines/scheduler.h"
#include "game/store/sudoku_store.h"
#include "legacy/menus/menu_panel.h"
#include "model/events/menu_events.h"
#include "model/settings/settings_v1.h"

namespace Brevanto::Sudoku::Driver {

using Quorrel::Essentials::Flux::EventAs;

REGISTER_COMPONENT(LegacyDirector);

void LegacyDirector::Describe(Fields& fields)
{
    fields("_Services", Services_)("_Panels", Panels_)("_MainMenu", MainMenu_);
    fields("_VictoryView", VictoryView_)("_DefeatView", DefeatView_)("_RewardPanel", RewardPanel_);
    fields("_PuzzleRoot", PuzzleRoot_)("_PuzzleAnimator", PuzzleAnimator_);
}

bool LegacyDirector::OnCall(std::string_view name, std::string_view argument)
{
    // A word that names no state becomes None, which MoveTo refuses unless some panel has that
    // state.
    return name == "MoveTo" && MoveTo(ParseEnum<GameRenderState>(argument).value_or(GameRenderState::None));
}

Quorrel::Essentials::Flux::IDispatcher& LegacyDirector::Dispatcher() const
{
    return SKDispatcher::Instance();
}

void LegacyDirector::Initialize()
{
    RunRoutine(StartUpRoutine());
}

Routine LegacyDirector::StartUpRoutine()
{
    SetLoggingEnabled(false);
    co_await Services_->CreateRoutine();
    // Until it has counted a session, the older record goes back to its defaults at every load.
    SettingsV1::RegisterSession();
    SettingsV1::Save();

    Panels_->SetActive(true);
    MainMenu_->Setup(UI::ScreenID{"MainMenu"}, {}, {});
    MainMenu_->OnPush({});
    co_await NextFrame{};
    SudokuStore::Instance()->RegisterObserver(this);
    // Set last, since IsReady goes by it. It is assigned directly, so the first menu appears
    // without a transition.
    Current_ = GameRenderState::MainMenu;
}

void LegacyDirector::OnDispatch(const IFluxEvent& event)
{
    // FinishMove emits an event of this same type through the store; Refresh has no branch for it,
    // so observing the store does not start another finish.
    if (EventAs<MenuTransitionFinishEvent>(&event))
        FinishMove();
    else if (EventAs<OpenDailyEvent>(&event))
        MoveTo(GameRenderState::DailyMenu);
    else if (EventAs<OpenRandomEvent>(&event))
        MoveTo(GameRenderState::RandomMenu);
    else if (EventAs<OpenStatisticsEvent>(&event))
        MoveTo(GameRenderState::Statistics);
    else if (EventAs<OpenDailyCupsEvent>(&event))
        MoveTo(GameRenderState::DailyCups);
    else if (EventAs<DefeatViewClosedEvent>(&event))
        MoveTo(GameRenderState::MainMenu);
    else if (EventAs<VictoryViewClosedEvent>(&event))
        LeaveVictory();
    else if (EventAs<NavigateBackEvent>(&event))
        GoBack();
}

void LegacyDirector::Refresh(const IFluxEvent* event)
{
    if (EventAs<InitPuzzleEvent>(event))
        MoveTo(GameRenderState::Puzzle);
    else if (const auto* result = EventAs<OnResultReceivedEvent>(event))
        VictoryView_->SetResult(result->ScoreResult);
    else if (EventAs<PuzzleFailedEvent>(event))
        DefeatView_->ShowDefeat();
    else if (const auto* reward = EventAs<StartRewardEvent>(event))
        RewardPanel_->StartReward(*reward);
}

bool LegacyDirector::HasPanel(GameRenderState state) const
{
    // The main menu is accepted without a search; another state needs a panel of that type among
    // the children.
    return state == GameRenderState::MainMenu ||
           std::ranges::count(Panels_->GetAllInChildren<Legacy::MenuPanel>(), state, &Legacy::MenuPanel::MenuType) > 0;
}

bool LegacyDirector::MoveTo(GameRenderState next)
{
    if (!HasPanel(next))
        return false;
    // Also true while the move to that panel is still running, so asking twice does not restart
    // it.
    if (next == Current_)
        return true;

    SudokuStore& store = *SudokuStore::Instance();
    // A move that is interrupted is finished first, so begin and finish events stay paired. If
    // Statistics is asked for while DailyMenu is coming, DailyMenu is settled, and the new move
    // then runs from DailyMenu to Statistics.
    if (store.RenderState() == GameRenderState::Transitioning)
        FinishMove();
    const GameRenderState previous = std::exchange(Current_, next);
    store.SetRenderState(GameRenderState::Transitioning);
    // The board stays active at both ends of a move, so that it can be seen coming and going;
    // FinishMove switches it off once another panel has settled.
    PuzzleRoot_->SetActive(previous == GameRenderState::Puzzle || next == GameRenderState::Puzzle);
    PuzzleAnimator_->SetBool(Legacy::MenuPanel::MenuActive, next == GameRenderState::Puzzle);
    store.EmitChanges(BeginMenuTransitionEvent(previous, next));
    return true;
}

void LegacyDirector::FinishMove()
{
    SudokuStore& store = *SudokuStore::Instance();
    store.SetRenderState(Current_);
    PuzzleRoot_->SetActive(Current_ == GameRenderState::Puzzle);
    store.EmitChanges(MenuTransitionFinishEvent{});
}

void LegacyDirector::GoBack()
{
    // An open result view is closed first. The move to the main menu is left to the branch of
    // OnDispatch for its closed event.
    if (VictoryView_->IsRunning())
        VictoryView_->Close();
    else if (DefeatView_->IsRunning())
        DefeatView_->Close();
    else
        MoveTo(GameRenderState::MainMenu);
}

void LegacyDirector::LeaveVictory()
{
    MoveTo(GameRenderState::MainMenu);
    const std::shared_ptr<SudokuPuzzle> puzzle = SudokuStore::Instance()->CurrentPuzzle();
    // Goes through the dispatcher, not straight to the panel: RewardPanel_ starts when Refresh
    // gets the event from the store. Without a puzzle or a reward, the player simply ends at the
    // main menu.
    if (puzzle && puzzle->RewardType != RewardType::None)
        SKDispatcher::Instance().Dispatch(StartRewardEvent(true, puzzle->RewardType, puzzle->RewardedHints));
}

} // namespace Brevanto::Sudoku::Driver
