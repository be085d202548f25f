// What each switch of the settings screen does to a game in play.

#include "play/board_game.h"

namespace {

/// Each question is asked of a game whose board has not been touched.
class Switches : public BoardGame {
public:
    // Reads the events once and drops them, so that only sounds made after the press can count.
    bool PlaysMusic()
    {
        Me.Events();
        Me.Press("SettingsButton");
        return Sounds("home");
    }

    bool Clicks()
    {
        Me.Events();
        Me.Press("Notes");
        return Sounds("click");
    }

    // Taking the focus away is what makes the game schedule reminders. Cancelling earlier ones
    // also sends events, which must not pass for a reminder.
    bool Reminds()
    {
        Me.Send("focus", {{"on", false}});
        return std::ranges::any_of(Me.Events("notification"),
                                   [](const Json& sent) { return sent["name"] != "cancel"; });
    }

    bool EndsAtThreeMistakes()
    {
        Me.MakeMistakes(3);
        Me.Wait(3);
        return Me.Screens().front() == Screen::Message;
    }

    // Relies on the mistake going into the first empty cell and on that cell staying selected.
    bool MarksAMistake()
    {
        Me.MakeMistakes(1);
        return State(Empty.front()) == "Wrong_Selected";
    }

    bool ShadesTheRow()
    {
        const auto [cell, peer] = EmptyPeers();
        Me.TapCell(cell);
        return State(peer) == "Blank_Highlighted_01";
    }

    bool ShadesTheSameDigit()
    {
        const GamePlayer::Digits board = Me.Board();
        // Skips blanks, which are 0, and digits that stand only once, so the search for a twin
        // further on is sure to find one.
        const auto given =
            std::ranges::find_if(board, [&](int digit) { return digit && std::ranges::count(board, digit) > 1; });
        Me.TapCell(static_cast<int>(given - board.begin()));
        return State(static_cast<int>(std::find(given + 1, board.end(), *given) - board.begin())) ==
               "Normal_Highlighted_02";
    }

    // Enters the right digit in one cell and repeats it in its peer. The case turns error
    // verification off, so that a wrong look can only come from the repetition, and the error
    // limit too.
    bool MarksADuplicate()
    {
        const auto [cell, peer] = EmptyPeers();
        Me.Enter(peer, Solution[peer]);
        Me.Enter(cell, Solution[peer]);
        // Moves the selection to another row of the same column, so that the cell is read while
        // unselected. For cell 30, in row 3 and column 3, cell 39 would do.
        const auto third =
            std::ranges::find_if(Empty, [&](int other) { return other / 9 != cell / 9 && other % 9 == cell % 9; });
        Me.TapCell(*third);
        return State(cell).starts_with("Wrong");
    }

    // Notes the cell's solution in its peer, leaves note mode, then enters that digit in the cell.
    // The note is now impossible and should be gone.
    bool TidiesNotes()
    {
        const auto [cell, peer] = EmptyPeers();
        Me.Press("Notes");
        Me.Enter(peer, Solution[cell]);
        Me.Press("Notes");
        Me.Enter(cell, Solution[cell]);
        return Notes(peer).empty();
    }

    bool OffersToComplete()
    {
        Me.Solve(3);
        Me.Wait(3);
        return Me.Find("AutoCompleteButton").has_value();
    }

    /// The selection is lifted for as long as the celebration lasts.
    bool CelebratesARowFor(double seconds)
    {
        // Keeps the empty cells that share a row with the first one. If that is cell 4, these are
        // the ones from 0 to 8, and filling them completes the row.
        std::vector<int> row = Empty;
        std::erase_if(row, [&](int cell) { return cell / 9 != Empty.front() / 9; });
        for (const int cell : row)
            Me.Enter(cell, Solution[cell]);
        Me.Wait(seconds);
        // The cell entered last would be the selected one, so a missing selection means that the
        // celebration is still running. The two animation cases differ only in when they look, 0.1
        // or 0.9 seconds after the last digit.
        return !State(row.back()).ends_with("Selected");
    }

    bool Shows(std::string_view name) { return Me.Find(name).has_value(); }
    bool HasKeysOnTop() { return Me.Find("Key1")->Bounds.y < Me.Find("Undo")->Bounds.y; }

private:
    bool Sounds(std::string_view clip)
    {
        Me.Wait(1);
        return std::ranges::any_of(Me.Events("audio"),
                                   [&](const Json& sound) { return sound["name"].AsText() == clip; });
    }
};

// The name serves three times: "Music" gives the button "MusicToggle", the stored key
// "_MusicToggle" and the test's name.
struct SwitchCase {
    std::string Name;
    /// True while the switch is on. Empty for a switch that is only stored.
    std::function<bool(Switches&)> Works;
    /// The settings that differ from the defaults.
    Json::Members Given = {};
};

void PrintTo(const SwitchCase& setting, std::ostream* out)
{
    *out << setting.Name;
}

// The count text is not shown while the progression bar is on, so cases that look for the text
// start with the bar off.
const Json::Members Counting{{"_ProgressionBarToggle", false}, {"_NumberCountToggle", true}};

// Each switch must be on when its game starts, by default or through the given settings, because
// the test expects a tap to turn it off.
const SwitchCase Cases[] = {
    {"Music", &Switches::PlaysMusic},
    {"SFX", &Switches::Clicks},
    {"Notifications", &Switches::Reminds},
    {"Difficulty", [](Switches& game) { return game.Shows("DifficultyText"); }},
    {"Time", [](Switches& game) { return game.Shows("TimerText"); }},
    {"ErrorLimit", &Switches::EndsAtThreeMistakes},
    {"ErrorVerification", &Switches::MarksAMistake},
    {"CorrectVerification", {}},
    {"BoardHighlight", &Switches::ShadesTheRow},
    {"TwinsHighlight", &Switches::ShadesTheSameDigit},
    {"RepeatedHighlight",
     &Switches::MarksADuplicate,
     {{"_ErrorVerificationToggle", false}, {"_ErrorLimitToggle", false}}},
    {"AutomaticNotes", &Switches::TidiesNotes},
    {"QuickMark", [](Switches& game) { return game.Shows("QuickMarkButton"); }},
    {"Autocomplete", &Switches::OffersToComplete},
    {"NumbersOnTop", &Switches::HasKeysOnTop},
    {"HideNumbers", {}},
    {"ExtraInfo", [](Switches& game) { return game.Shows("CountText"); }, Counting},
    {"ProgressionBar", [](Switches& game) { return !game.Shows("CountText"); }},
    {"NumberCount", [](Switches& game) { return game.Shows("CountText"); }, Counting},
    {"BoardAnimations", [](Switches& game) { return game.CelebratesARowFor(0.1); }},
    {"ExtraAnimations", [](Switches& game) { return game.CelebratesARowFor(0.9); }},
};

/// The flag says whether the switch is tapped, which turns it off.
class EachSwitch : public Switches, public testing::WithParamInterface<std::tuple<SwitchCase, bool>> {};

// Runs twice for each switch, untouched and tapped. The tap happens in a game already begun, so
// the effect has to reach that game and not just the next one.
TEST_P(EachSwitch, IsStoredAndRulesTheGameInPlay)
{
    const auto& [setting, tapped] = GetParam();
    // Reminders are only for a player who has won a game.
    Start(setting.Given, "Easy", 1);
    if (tapped) {
        Me.Press("SettingsButton");
        Me.Wait(0.5);
        Me.ScrollToAndPress(setting.Name + "Toggle");
        Me.Press("CloseButton");
        Me.WaitForBoard();
    }
    Me.Wait(1);

    // An empty function counts as false, which leaves only the stored value to check.
    if (setting.Works) {
        EXPECT_EQ(setting.Works(*this), !tapped);
    }
    Me.Send("focus", {{"on", false}});
    EXPECT_EQ(Me.Record("settings_data")["_" + setting.Name + "Toggle"], !tapped);
}

INSTANTIATE_TEST_SUITE_P(Settings, EachSwitch, testing::Combine(testing::ValuesIn(Cases), testing::Bool()),
                         [](const auto& test) {
                             // A tapped switch is off, so the names read "MusicOff" and "MusicOn".
                             return std::get<0>(test.param).Name + (std::get<1>(test.param) ? "Off" : "On");
                         });

} // namespace
