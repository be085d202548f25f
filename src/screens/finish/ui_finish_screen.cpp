/*
 * Runs the screen after a solved game. OnPush stores the puzzle, its hints and its mission, ends
 * the board's puzzle and closes the gate CanExitScreen_. Once the push has finished, a routine
 * shows the reward if there is one, then a rating request or else an advertisement, and opens the
 * gate. Until then the three buttons ignore presses. The kind of game just played decides both the
 * line about the next game and what the new game button starts.
 */
#include "screens/finish/ui_finish_screen.h"

#include "engine/routines/scheduler.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/essentials/button_ext.h"
#include "foundation/essentials/macros.h"
#include "foundation/essentials/utilities/text.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localized_text.h"
#include "foundation/screens/ui_manager.h"
#include "game/board/board_manager.h"
#include "game/scene/game_scene_elements.h"
#include "game/store/sudoku_store.h"
#include "model/progress/statistics_manager.h"
#include "model/puzzle/sudoku_puzzle.h"
#include "services/ads/ads_helper.h"
#include "services/rating/app_rater_helper.h"
#include "theming/theme_manager.h"

namespace Brevanto::Sudoku::UI {

using Text = LocalizationKeyEnum;
using enum FontKeyEnum;
using namespace ScreenIDs;

namespace {

// Needs the store to still hold a current puzzle, since the result is dereferenced unchecked.
GameDifficulty PlayedDifficulty()
{
    return SudokuStore::Instance()->CurrentPuzzle()->Difficulty;
}

// Asked anew on each call, once for the caption and again when the button is pressed.
Ticks NextDaily()
{
    return SudokuStore::Instance()->DailyPuzzleManager().GetFirstAvailableDaily();
}

} // namespace

REGISTER_COMPONENT(UIFinishScreen);

void UIFinishScreen::Describe(Fields& fields)
{
    UIScreen::Describe(fields);
    fields("NewGameContainer", NewGameContainer)("NewGameButton", NewGameButton);
    fields("HomeButton", HomeButton)("StatisticsButton", StatisticsButton);
    fields("TitleText", TitleText)("SubtileText", SubtileText)("NewGameExtraText", NewGameExtraText);
    fields("NewGameExtraIconMain", NewGameExtraIconMain)("NewGameExtraIconShadow", NewGameExtraIconShadow);
}

void UIFinishScreen::OnSetup()
{
    NewGameButton->Initialize(Text::NEW_GAME, SHADOW);
    NewGameButton->AddOnClickListener([this] { OnNewGameButton(); });
    HomeButton->Initialize(Text::HOME, SHADOW);
    HomeButton->AddOnClickListener([this] { OnHomeButton(); });
    Quorrel::ButtonExt::AddOnClickListener(StatisticsButton, [this] { OnStatisticsButtonButton(); });
}

void UIFinishScreen::OnPush(const Data& data)
{
    // Closed again on each push, because the routine of an earlier one leaves it open.
    CanExitScreen_ = false;
    GameSceneElements::Instance().RefreshThemes();
    OnRefresh();
    SudokuStore::Instance()->InGameMode = false;
    // Must be set before SetupStrings, which reads Puzzle_ to describe the next game.
    Puzzle_ = data.Get<std::shared_ptr<SudokuPuzzle>>(Macros::DATA_PUZZLE);
    HintsPerWin_ = data.Get<int32_t>(Macros::DATA_VALUE);
    Mission_ = data.Get<PuzzleMission>(Macros::DATA_TYPE);

    AdsHelper::HideBanner();
    GameSceneElements::Instance().FinishGameBackground();
    BoardManager::Instance().EndPuzzle();
    SetupStrings();
    PushFinished();
}

void UIFinishScreen::OnPushFinished()
{
    // Started here and not in OnPush, so the reward toast is queued only after this screen's own
    // push is over.
    RunRoutine(ShowHintSpacerRoutine());
}

void UIFinishScreen::OnPop()
{
    // Undoes the FinishGameBackground call made in OnPush.
    GameSceneElements::Instance().RestartGameBackground();
    BoardManager::Instance().ForceExitPuzzle();
    PopFinished();
}

void UIFinishScreen::Refresh(const IFluxEvent* fluxEvent)
{
    if (EventAs<LanguageChangedEvent>(fluxEvent))
        SetupStrings();
}

void UIFinishScreen::SetupStrings()
{
    SetLocalizedText(TitleText, Text::FINISHED, BOLD_OUTLINE);
    SetLocalizedText(SubtileText, Text::BOARD_COMPLETED, BOLD_SHADOW);
    // SetupNextGameLine writes to the label and both icons without checking them, so all three
    // must be present.
    if (NewGameExtraText && NewGameExtraIconMain && NewGameExtraIconShadow)
        SetupNextGameLine();
}

// Announces a game of the same kind: after a daily puzzle the first available daily with its date,
// otherwise a game of the difficulty just played. OnNewGameButton makes the same choice, so the
// two must change together.
void UIFinishScreen::SetupNextGameLine()
{
    const GameSceneElements& scene = GameSceneElements::Instance();
    if (Puzzle_->IsDaily()) {
        const std::string color = ThemeManager::Instance().GetColorCode(Themes::ThemeColoursEnum::Month_Color);
        const std::string daily = LocalizationManager::Instance()->GetTextValue(Text::DAILY);
        // The colour tag wraps only the word for the daily game; the date after it keeps the
        // label's own colour.
        const std::string line =
            Format("<color={0}>{1}</color> {2}", color, daily, Utilities::FormatDateTime(NextDaily()));
        SetLocalizedTextLiteral(NewGameExtraText, line, ROBOTO_BOLD, {.ToUpper = true});
        NewGameExtraIconMain->SetSprite(scene.IconsMainOptions().At(Icons::Calendar));
        NewGameExtraIconShadow->SetSprite(scene.IconsShadowOptions().At(Icons::Calendar));
    } else {
        const GameDifficulty difficulty = PlayedDifficulty();
        SetLocalizedText(NewGameExtraText, SudokuStore::GetDifficultyKey(difficulty), ROBOTO_BOLD);
        NewGameExtraIconMain->SetSprite(scene.DifficultyIconMainOptions().At(difficulty));
        NewGameExtraIconShadow->SetSprite(scene.DifficultyIconShadowOptions().At(difficulty));
    }
}

Routine UIFinishScreen::ShowHintSpacerRoutine()
{
    // Without hints no toast is queued, so the wait is skipped too; it would be waiting for a
    // screen that this routine never asked for.
    if (HintsPerWin_ > 0) {
        QueueRewardToast();
        co_await UIManager::Instance().WaitUntilShownAndGone(QUICK_MESSAGE_SCREEN);
    }
    co_await NextFrame{};

    const StatsData& stats = StatisticsManager::StatsData();
    // The rating request comes first, and an advertisement is tried only if none was shown. The
    // rating path opens the gate at once. The advertisement path opens it from the callback, which
    // ignores the state it is given, so any reported outcome frees the buttons.
    if (AppRaterHelper::TryShowAppRater(stats.TotalWinsRandom, true, false))
        CanExitScreen_ = true;
    else
        AdsHelper::ShowInterstitial(
            *this, [this](Quorrel::Ads::InterstitialState) { CanExitScreen_ = true; }, stats.TotalWins(), false);
}

void UIFinishScreen::QueueRewardToast() const
{
    const bool forMission = Puzzle_->RewardType == RewardType::Mission;
    // One hint takes the singular text, three take the plural. A mission replaces either with its
    // own message, whatever the count.
    const Text plainReward = HintsPerWin_ == 1 ? Text::IAP_HINT : Text::IAP_HINTS;
    ScreenData toast;
    toast.Add(Macros::DATA_KEY, forMission ? Text::MISSION_COMPLETED : plainReward);
    toast.Add(Macros::DATA_ARGS, Quorrel::Localization::TextArgs{HintsPerWin_});
    UIManager::Instance().QueuePush(QUICK_MESSAGE_SCREEN, std::move(toast));
    // Reached only when hints were paid, so a mission that paid none is not logged here.
    if (forMission)
        Analytics::AnalyticsManager::Instance().LogMissionCompleted(Mission_ == PuzzleMission::NoErrors);
}

void UIFinishScreen::OnNewGameButton()
{
    if (!CanExitScreen_)
        return;
    if (Puzzle_->IsDaily())
        SKDispatcher::Instance().Dispatch(StartDailyEvent(NextDaily()));
    else
        SKDispatcher::Instance().Dispatch(StartRandomEvent(PlayedDifficulty()));
}

void UIFinishScreen::OnHomeButton()
{
    if (CanExitScreen_)
        SudokuStore::Instance()->LeaveGameForHome(FINISH_SCREEN);
}

void UIFinishScreen::OnStatisticsButtonButton()
{
    if (!CanExitScreen_)
        return;
    ScreenData tab;
    // Passes on the difficulty and the daily flag of the game just played.
    tab.Add(Macros::DATA_DIFFICULTY, PlayedDifficulty()).Add(Macros::DATA_DAILY, Puzzle_->IsDaily());
    UIManager::Instance().QueuePush(STATISTICS_SCREEN, std::move(tab));
}

} // namespace Brevanto::Sudoku::UI
