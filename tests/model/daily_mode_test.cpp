// The daily challenge: its games, its calendar and its cups.

#include "engine/data/strings.h"
#include "model/events/game_events.h"
#include "model/modes/daily_puzzle_manager.h"
#include "model_fixture.h"

namespace Brevanto::Sudoku {
namespace {

using testing::ElementsAre;
namespace Flux = Quorrel::Essentials::Flux;

// Drives the daily mode through whole games on a clock set to 20 June 2025 and checks its reports,
// progress, cups and stored file. Play starts a day, fills cells and saves; Win also solves it;
// both leave that day as the current game, which the later calls for failing, resetting or solving
// act on. Relaunch rebuilds the mode from the same settings, so what is left afterwards came from
// storage. CupListener receives the cup events that the mode sends through the shared dispatcher.
Ticks June(int day)
{
    return Ticks::FromDate(2025, 6, day);
}

class DailyModeTest : public ModelTest {
protected:
    DailyModeTest() { Device.Clock.Set(June(20) + std::chrono::hours(9)); }

    SudokuPuzzle& Play(Ticks day, bool continued = false)
    {
        Mode->Start(day, continued);
        FillCells(*Mode->SudokuPuzzle(), 4);
        Mode->SaveState();
        return *Mode->SudokuPuzzle();
    }

    SudokuPuzzle& Win(Ticks day)
    {
        SudokuPuzzle& game = Play(day);
        Mode->OnPuzzleSolved();
        return game;
    }

    // Continuing also makes this day the current game. The undo stack tells a resumed game from a
    // new one: Play leaves 4 moves, a fresh game has 0.
    int MovesOnContinuing(Ticks day)
    {
        Mode->Start(day, true);
        return Mode->SudokuPuzzle()->UndoStack.Count();
    }

    std::string States() const
    {
        std::vector<std::string> states;
        for (const GameReport& report : Mode->Statistics().ReportList)
            states.push_back(fmt::format("{} {}", report.DailyTimestamp.Day(), NameOf(report.ProgressState)));
        return Join(states, ", ");
    }

    // The old manager is destroyed before the new one is built, so nothing held in memory carries
    // over.
    void Relaunch() { Mode.emplace(Settings); }

    std::optional<DailyPuzzleManager> Mode{std::in_place, Settings};
};

struct CupListener final : Flux::IStore {
    CupListener() { SKDispatcher::Instance().RegisterStore(this); }
    // The dispatcher is shared by the whole process, so the listener must leave it before its
    // memory goes.
    ~CupListener() override { SKDispatcher::Instance().UnregisterStore(this); }

    int StoreID() const override { return 1; }
    Flux::IDispatcher& Dispatcher() const override { return SKDispatcher::Instance(); }
    void RegisterObserver(Flux::IObserver*) override {}
    void UnregisterObserver(Flux::IObserver*) override {}
    void OnDispatch(const IFluxEvent& event) override
    {
        Cups.push_back(Flux::EventAs<DailyMonthCupGainedEvent>(&event)->Date);
    }

    std::vector<Ticks> Cups;
};

TEST_F(DailyModeTest, EachDayKeepsItsOwnGameAcrossLaunches)
{
    // 1439 minutes is 23:59, and the time of day must be dropped for both starts to mean 3 June.
    // The id is copied because the game's reference may not outlast the relaunch.
    const std::string id = Play(June(3) + std::chrono::minutes(1439)).ID;
    Play(June(4));
    Play(June(3), true);
    Relaunch();
    EXPECT_EQ(Mode->SudokuPuzzle()->ID, id);
    EXPECT_EQ(Mode->SudokuPuzzle()->DailyTimestamp, June(3));
    EXPECT_EQ(MovesOnContinuing(June(4)), 4);
    // 4 moves from the first Play and 4 from the continued one.
    EXPECT_EQ(MovesOnContinuing(June(3)), 8);

    const Json file = Stored("daily");
    EXPECT_EQ(Join(KeysOf(file), " "), "_Version _ActiveGameState _InProgressPuzzles _Statistics _PlayedGames "
                                       "_CurrentTimeStamp _SaveTimeStamp _CupList");
    EXPECT_EQ(file["_InProgressPuzzles"].AsList().size(), 2);
    EXPECT_EQ(file["_InProgressPuzzles"][0], file["_ActiveGameState"]);
}

TEST_F(DailyModeTest, TwoDaysWithOnePuzzleShareNothing)
{
    DailyPuzzleData record;
    SudokuPuzzle first(SamplePuzzle(), June(1));
    // Both games come from the same sample and so share an id; the day is all that tells them
    // apart.
    const auto second = std::make_shared<SudokuPuzzle>(SamplePuzzle(), June(2));
    record.RegisterGameStart(first, false, false);
    FillCells(first, 10);
    first.Puzzle(0, 5).SetValue(1);
    record.SavePuzzleState(first);
    // Nothing is saved for 2 June, so the very game passed in comes back, not the one saved for 1
    // June.
    EXPECT_EQ(record.GetPuzzleFromState(second), second);

    record.RegisterGameStart(*second, false, false);
    record.RegisterGameSuccess(*second);
    EXPECT_THAT(record.GetSolvedDays(), ElementsAre(June(2)));
    EXPECT_FLOAT_EQ(record.GetPuzzleProgress(June(1)), 0.2f);
}

TEST_F(DailyModeTest, LosingOneDayLeavesTheOthersAlone)
{
    Play(June(1));
    Win(June(2));
    Play(June(1), true);
    Mode->OnPuzzleFailed(false);
    EXPECT_EQ(States(), "1 Failed, 2 Solved");
    EXPECT_EQ(Mode->GetPuzzleProgress(June(2)), 1);
    EXPECT_EQ(Mode->Statistics().Streak, 0);
}

TEST_F(DailyModeTest, WinAfterARestartClosesTheNewAttempt)
{
    Play(June(1));
    EXPECT_GT(Mode->GetPuzzleProgress(June(1)), 0);
    // With true the day is restarted at once: the attempt is closed as failed and an empty one
    // opens. The day therefore has two reports, and the win must close the second.
    Mode->OnPuzzleFailed(true);
    EXPECT_EQ(Mode->GetPuzzleProgress(June(1)), 0);
    EXPECT_EQ(MovesOnContinuing(June(1)), 0);
    Mode->OnPuzzleSolved();
    EXPECT_EQ(States(), "1 Failed, 1 Solved");
    EXPECT_FALSE(Mode->IsPuzzleInProgress(June(1)));
}

TEST_F(DailyModeTest, SecondChancePutsTheDayBackInProgress)
{
    Play(June(1));
    Mode->OnPuzzleFailed(false);
    EXPECT_FALSE(Mode->IsPuzzleInProgress(June(1)));
    Mode->OnDefeatReset();
    EXPECT_TRUE(Mode->IsPuzzleInProgress(June(1)));
    // An end of -1 marks a report as open. The failed report is reopened instead of a new one
    // being added, so the day finishes with the single entry Solved.
    EXPECT_EQ(Mode->Statistics().ReportList[0].End.Count, -1);
    Mode->OnPuzzleSolved();
    EXPECT_EQ(States(), "1 Solved");
}

TEST_F(DailyModeTest, ContinuingADayWithNoGameTakesTheLimitAndCanBeWon)
{
    // Set before Start, since the new game takes its limit from the settings.
    Settings.ErrorLimitCount = 4;
    Mode->Start(June(5), true);
    EXPECT_TRUE(Mode->SudokuPuzzle()->MistakeLimitActive());
    EXPECT_EQ(Mode->SudokuPuzzle()->MaxErrors, 4);
    // Asking to continue registers no start, yet the win below must count without a report to
    // close.
    EXPECT_EQ(States(), "");
    Mode->OnPuzzleSolved();
    EXPECT_TRUE(Mode->IsPuzzleCompleted(June(5)));
}

TEST_F(DailyModeTest, ReplayCannotUnsolveADayNorCountItTwice)
{
    EXPECT_FALSE(Win(June(1)).IsReplay);
    EXPECT_TRUE(Play(June(1)).IsReplay);
    Mode->OnPuzzleFailed(false);
    // The day was already solved, so losing its replay leaves the progress at 1.
    EXPECT_EQ(Mode->GetPuzzleProgress(June(1)), 1);
    Win(June(1));
    EXPECT_THAT(Mode->SolvedDays(), ElementsAre(June(1)));
    EXPECT_EQ(Stored("daily")["_PlayedGames"].AsList().size(), 1);
}

TEST_F(DailyModeTest, TheWinThatCompletesAMonthEarnsItsCupOnce)
{
    CupListener listener;
    // Day 0 lies outside June, and day 30 is won again in the loop. Counting wins instead of
    // different days of the month would give the cup too early.
    Win(June(0));
    Win(June(30));
    for (int day = 30; day >= 2; --day)
        ASSERT_EQ(Win(June(day)).RewardType, RewardType::None);
    EXPECT_EQ(Win(June(1)).RewardType, RewardType::DailyMonthCup);
    EXPECT_EQ(Win(June(7)).RewardType, RewardType::None);
    // The cup comes back from storage without being announced again, so the listener still has
    // one.
    Relaunch();
    EXPECT_THAT(Mode->Cups(), ElementsAre(June(1)));
    EXPECT_THAT(listener.Cups, ElementsAre(June(1)));
}

TEST_F(DailyModeTest, DebugOperationsCompleteAMonth)
{
    // Leaves an open report for 1 June, which the debug completion must close rather than add to;
    // otherwise there would be 31.
    Play(June(1));
    for (int day = 1; day <= 30; ++day)
        Mode->CompletePuzzleDebug(June(day));
    // A cup is dated by the first day of its month, whichever day is asked about.
    Mode->CheckCupEarnedDebug(June(12));
    EXPECT_THAT(Mode->Cups(), ElementsAre(June(1)));
    EXPECT_EQ(Mode->Statistics().ReportList.size(), 30);
}

TEST_F(DailyModeTest, OffersTodayThenTheDayBeforeTheNewestRun)
{
    // The wins add up from row to row, with today at 20. Winning 18 leaves today free; winning 20
    // makes a run of one, so 19 is offered, and 16 does not change that. Winning 19 joins 18 to 20
    // and offers 17; winning 17 extends the run to 16 and offers 15.
    for (const auto& [won, offered] : {std::pair{18, 20}, {20, 19}, {16, 19}, {19, 17}, {17, 15}}) {
        Win(June(won));
        EXPECT_EQ(Mode->GetFirstAvailableDaily().ToIso(), June(offered).ToIso());
    }
}

TEST_F(DailyModeTest, WildValuesAreTamedAndAnotherVersionStartsAfresh)
{
    Json file = Json::Parse(R"({"_ActiveGameState":{},"_InProgressPuzzles":[null,{"Puzzle":7}],"_CupList":[-3,12],
        "_Statistics":{"Streak":-8,"ReportList":[{"ProgressState":44,"Progress":9,"ElapsedTime":-60,"DailyTimestamp":-1}]}})");
    Store("daily", file);
    Relaunch();
    EXPECT_FALSE(Mode->SudokuPuzzle());
    EXPECT_TRUE(Mode->Cups().empty());
    // The timestamp of -1 was raised to the zero date and the progress of 9 cut to 1, so the
    // report is found here.
    EXPECT_EQ(Mode->GetPuzzleProgress({}), 1);
    Win(June(2));
    EXPECT_EQ(States(), "1 None, 2 Solved");
    // The stored streak of -8 counts as 0, and the win makes it 1.
    EXPECT_EQ(Mode->Statistics().Streak, 1);

    Store("daily", Stored("daily").Set("_Version", 1));
    Relaunch();
    // 2 June was solved in the discarded file, so a game that is no replay proves that nothing was
    // kept.
    EXPECT_FALSE(Play(June(2)).IsReplay);
    EXPECT_EQ(States(), "2 Playing");
}

} // namespace
} // namespace Brevanto::Sudoku
