/*
 * Shows the home panel and offers to continue the game that was saved last. It observes the store
 * from OnPush to OnPop, and the transition events it then receives switch its root and work out
 * the offer again. ToggleContinue chooses between the random and the daily game, and OfferContinue
 * turns the choice into a label and a stored action. ContinueGame runs that action later, while
 * the other named calls just dispatch an event.
 */
#include "legacy/menus/main_menu.h"

#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localized_text.h"
#include "game/store/sudoku_store.h"
#include "legacy/common/named_calls.h"
#include "legacy/menus/menu_panel.h"
#include "model/settings/settings_v1.h"

namespace Brevanto::Sudoku::Legacy {

REGISTER_COMPONENT(MainMenu);

void MainMenu::Describe(Fields& fields)
{
    UIScreen::Describe(fields);
    fields("_Root", Root_)("_MenuType", MenuType_)("_ContinueButton", ContinueButton_);
    fields("_CampaignLevelLabel", CampaignLevelLabel_)("_ContinueLabel", ContinueLabel_);
    fields("_LevelLabel", LevelLabel_)("_LevelAnimator", LevelAnimator_);
}

bool MainMenu::OnCall(std::string_view name, std::string_view)
{
    return CallByName(*this, name,
                      {{"ContinueGame", &MainMenu::ContinueGame},
                       {"OpenRandomMenu", &MainMenu::OpenRandomMenu},
                       {"OpenDailyMenu", &MainMenu::OpenDailyMenu},
                       {"OpenCampaignMenu", &MainMenu::OpenCampaignMenu}});
}

void MainMenu::OnSetup()
{
    Root_->SetActive(false);
    ToggleContinue();
}

void MainMenu::OnPush(const Data&)
{
    if (SudokuStore* store = SudokuStore::Instance())
        store->RegisterObserver(this);
    Root_->SetActive(true);
    PushFinished();
}

void MainMenu::OnPop()
{
    if (SudokuStore* store = SudokuStore::Instance())
        store->UnregisterObserver(this);
    PopFinished();
}

void MainMenu::Refresh(const IFluxEvent* event)
{
    // One differing end is enough to show the root, so a move from this panel to another shows it
    // as well. Only a move whose two ends are both MenuType_ hides it.
    if (const auto* move = EventAs<BeginMenuTransitionEvent>(event)) {
        // Unlike the other panels, it shows behind moves that it has no part in.
        Root_->SetActive(move->PreviousState != MenuType_ || move->NextState != MenuType_);
        ToggleContinue();
    } else if (EventAs<MenuTransitionFinishEvent>(event)) {
        // Once the move is over the render state alone decides, so a panel that was left visible
        // behind a move is hidden here.
        Root_->SetActive(SudokuStore::Instance()->RenderState() == MenuType_);
    } else if (EventAs<LanguageChangedEvent>(event)) {
        UpdateLocalizedFont(CampaignLevelLabel_, FontKeyEnum::NORMAL);
    }
}

void MainMenu::ToggleContinue()
{
    LevelAnimator_->SetBool("On", SettingsV1::TotalWins() > 0);

    // The store and the localization manager are used unchecked, so both must exist before this
    // runs, in OnSetup as well as on a transition.
    SudokuStore& store = *SudokuStore::Instance();
    const std::shared_ptr<SudokuPuzzle> random = PuzzleInProgress(store.RandomPuzzleManager());
    const std::shared_ptr<SudokuPuzzle> daily = PuzzleInProgress(store.DailyPuzzleManager());
    // Zero stands for nothing to offer: a missing or finished puzzle gives it, and a negative
    // timestamp is raised to it. A game in progress with timestamp 0 is therefore not offered.
    const int64_t randomSaved = random ? std::max<int64_t>(store.RandomPuzzleManager().Timestamp(), 0) : 0;
    const int64_t dailySaved = daily ? std::max<int64_t>(store.DailyPuzzleManager().Timestamp(), 0) : 0;
    ContinueButton_->SetActive(randomSaved > 0 || dailySaved > 0);

    const LocalizationManager& texts = *LocalizationManager::Instance();
    // The random game must be strictly newer. With 900 against 700 it is offered, while 700
    // against 700 falls through to the daily game. With 0 and 0 neither branch runs, so the old
    // label and action remain behind the hidden button.
    if (randomSaved > dailySaved) {
        OfferContinue(texts.GetTextValue(SudokuStore::GetDifficultyKey(random->Difficulty)), random->ElapsedSeconds,
                      [] { Dispatch(ContinueRandomEvent{}); });
    } else if (dailySaved > 0) {
        OfferContinue(texts.GetTextValue(LocalizationKeyEnum::DAILY_CHALLENGE), daily->ElapsedSeconds,
                      [day = daily->DailyTimestamp] { Dispatch(ContinueDailyEvent(day)); });
    }
}

void MainMenu::OfferContinue(const std::string& title, int32_t elapsedSeconds, std::function<void()> action)
{
    ContinueAction_ = std::move(action);
    // Minutes are not split into hours: 125 seconds give 2 and 5, shown as 2:05, and 3725 seconds
    // give 62:05.
    SetLocalizedTextLiteral(ContinueLabel_, "{0} {1}:{2:00}", FontKeyEnum::NORMAL,
                            {.Args = {title, elapsedSeconds / 60, elapsedSeconds % 60}});
}

// Does nothing as long as no offer has been made, since the action is then empty.
void MainMenu::ContinueGame()
{
    // A copy, since the move to the game panel chooses the action anew.
    if (const std::function<void()> action = ContinueAction_)
        action();
}

void MainMenu::OpenRandomMenu()
{
    Dispatch(OpenRandomEvent{});
}

void MainMenu::OpenDailyMenu()
{
    Dispatch(OpenDailyEvent{});
}

void MainMenu::OpenCampaignMenu()
{
    Dispatch(OpenCampaignEvent{});
}

} // namespace Brevanto::Sudoku::Legacy
