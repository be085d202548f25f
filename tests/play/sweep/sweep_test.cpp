// The tour of all screens in every language, theme and shape of display. With PLOVENTA_TOUR_PICTURES naming a folder,
// each case leaves a picture of every sight there.

#include "engine/data/files.h"
#include "engine/data/strings.h"
#include "play/sweep/flaws.h"
#include "play/sweep/tour.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

struct ThemeChoice {
    const char* Name;
    const char* ID;
};

constexpr ThemeChoice White{"White", "e8536bbd-93cb-4710-9891-59e5f7841318"};
constexpr ThemeChoice Sepia{"Sepia", "6bf254d0-0f4c-43ac-97d9-53d9ce0c0780"};
constexpr ThemeChoice Dark{"Dark", "999e2e89-c35f-4ff1-a97d-ff8426aced0b"};

void PutTheme(Player& player, const ThemeChoice& theme)
{
    player.PutRecord("themes_data", Json::Object({{"_CurrentTheme", theme.ID}}));
}

struct Variant {
    std::string Language = "en";
    ThemeChoice Theme = White;
    Vec2 Display{540, 960};
    bool Banner = false;

    std::string Size() const { return fmt::format("{}x{}", Display.x, Display.y); }
    // GoogleTest accepts only letters, digits and underscores in a parameter's name, so "pt-br"
    // becomes "ptbr". Names must also be unique, which is why the theme, size and banner are all
    // part of it.
    std::string Name() const
    {
        return fmt::format("{}_{}_{}{}", ReplaceAll(Language, "-", ""), Theme.Name, Size(), Banner ? "_banner" : "");
    }
};

// GoogleTest finds this by its signature, and PrintToStringParamName turns what it writes into the
// test's name.
void PrintTo(const Variant& variant, std::ostream* out)
{
    *out << variant.Name();
}

// Languages and looks are not multiplied with each other: 11 languages in the default look, then 3
// themes by 3 displays by 2 banner states in English, 29 variants in all. English in the default
// look comes from the second group, so adding "en" to the first would make a duplicate name.
std::vector<Variant> Variants()
{
    std::vector<Variant> variants;
    for (const char* language : {"es", "pt", "pt-br", "de", "fr", "it", "ru", "tr", "ja", "ko", "ar"})
        variants.push_back({.Language = language});
    for (const ThemeChoice& theme : {White, Sepia, Dark}) {
        for (const Vec2 display : {Vec2{720, 960}, Vec2{540, 960}, Vec2{540, 1260}}) {
            for (const bool banner : {false, true})
                variants.push_back({.Theme = theme, .Display = display, .Banner = banner});
        }
    }
    return variants;
}

/// After these events of the ad client; 0 with no banner up.
float BannerHeight(const std::vector<Json>& events, float height)
{
    // The events are replayed in order and the last one wins. With none, the height passed in
    // stands, so the caller carries it from sight to sight.
    for (const Json& event : events) {
        if (event["params"].Has("height"))
            height = static_cast<float>(event["params"]["height"].AsNumber());
        else if (event["name"] == "hide")
            height = 0;
    }
    return height;
}

/// Where every screen lies, above the banner: a wider window than the interface's own 540 by 960 keeps one column of
/// that shape in the middle.
Rect Column(Vec2 display, float banner)
{
    // On 720 by 960 the width is 960 * 9 / 16 = 540, which leaves 90 at either side. On 540 by
    // 1260 the display's own 540 is the smaller, so the column starts at 0.
    const float width = std::min(display.x, display.y * 9 / 16);
    return {(display.x - width) / 2, 0, width, display.y - banner};
}

class Sweep : public testing::TestWithParam<Variant> {};

// Walks the whole tour once for each variant. The preparation puts theme, language and banner in
// place for each run, and the inspection gathers flaws, screens and banner counts, which are
// judged as a whole after the walk.
TEST_P(Sweep, FindsNoFlawOnAnyScreen)
{
    const Variant& variant = GetParam();
    GamePlayer player({"--now", Tour::Today, "--locale", variant.Language, "--size", variant.Size(), "--seed", "1"});
    const auto prepare = [&] {
        PutTheme(player, variant.Theme);
        // A first session takes only some languages from the device, and the rest are chosen later.
        if (Json config = player.Record("config_data"); !config.IsNull())
            player.PutRecord("config_data", config.Set("_CurrentLanguage", variant.Language));
        player.Send("ads", {{"banner", variant.Banner}});
    };

    int sights = 0;
    float banner = 0;
    int sightsWithBanner = 0;
    std::set<std::string> screens;
    std::set<std::string> flaws;
    const auto inspect = [&](const std::string& sight) {
        // Must come before the search for flaws, since the banner's height decides how far down
        // the column reaches.
        banner = BannerHeight(player.Events("ad"), banner);
        sightsWithBanner += banner > 0;
        for (const std::string& flaw : FindFlaws(player, Column(variant.Display, banner))) {
            // A flaw that shows again at later sights fails only once, under the sight where it
            // first appeared. The failure does not stop the tour.
            if (flaws.insert(flaw).second)
                ADD_FAILURE() << sight << ": " << flaw;
        }
        for (const std::string& screen : player.Screens())
            screens.insert(screen);
        ++sights;
        // The count has already gone up, so the first picture is numbered 01 and the files sort in
        // the order of the walk.
        if (const char* folder = std::getenv("PLOVENTA_TOUR_PICTURES"))
            player.Shot(fmt::format("{}/{}-{:02}-{}.png", folder, variant.Name(), sights, sight));
    };
    Tour(player, prepare, inspect).Walk();

    // An exact count, so a screen the tour no longer reaches fails here, and so does a new one
    // that it starts to reach.
    EXPECT_EQ(screens.size(), 18u)
        << "All but the loading cover, which is on no stack, and the page of rules, to which "
           "nothing leads: "
        << Join(std::vector(screens.begin(), screens.end()), ", ");
    // Both sides are truth values. With a banner, more than half of the sights must have had it,
    // say 21 of 40; without one, no more than half may.
    EXPECT_EQ(sightsWithBanner > sights / 2, variant.Banner) << sightsWithBanner;
    // The walk opens the list of languages, and this checks that the variant's language is still
    // the stored one at the end.
    EXPECT_EQ(player.Record("config_data")["_CurrentLanguage"], variant.Language);
}

INSTANTIATE_TEST_SUITE_P(, Sweep, testing::ValuesIn(Variants()), testing::PrintToStringParamName());

class ThemeRoundTrip : public testing::Test {
protected:
    using Pictures = std::vector<std::string>;

    // The file's bytes are what gets compared, so the wait lets movement come to rest first; a
    // picture taken halfway would differ from its twin.
    std::string Picture()
    {
        Me.Wait(3);
        Me.Shot(Me.Temp.Path / "picture.png");
        return ReadFile(Me.Temp.Path / "picture.png");
    }

    // Starts from home and returns there after each menu. Index 0 is home itself and 1 to 5 are
    // the menus in the order listed, which is the number that a mismatch prints.
    Pictures PicturesOfMenus()
    {
        Me.ReachHome();
        Pictures pictures{Picture()};
        for (const char* menu :
             {"NewGameButton", "TrophiesButton", "StatisticsButton", "DailyButton", "SettingsButton"}) {
            Me.Press(menu);
            pictures.push_back(Picture());
            Me.Press("CloseButton");
        }
        return pictures;
    }

    // Works wherever the given button opens the list of themes, and closes that list alone. From
    // the settings, the caller still has the settings to close.
    void Choose(const ThemeChoice& theme, std::string_view button)
    {
        Me.Press(button);
        Me.Press(theme.Name);
        Me.Press("CloseButton");
        Me.Wait(1);
    }

    void ChooseInSettings(const ThemeChoice& theme)
    {
        Me.Press("SettingsButton");
        Choose(theme, "ThemesButton");
        Me.Press("CloseButton");
    }

    static void ExpectSame(const Pictures& a, const Pictures& b)
    {
        for (size_t menu = 0; menu < a.size(); ++menu)
            EXPECT_TRUE(a[menu] == b.at(menu)) << "menu " << menu;
    }

    GamePlayer Me;
};

TEST_F(ThemeRoundTrip, GivesTheMenusFirstPicturesAgainAndThoseOfAFreshStartOnTheWay)
{
    Me.Return();
    const Pictures white = PicturesOfMenus();
    ChooseInSettings(Dark);
    const Pictures dark = PicturesOfMenus();
    // Without this, a switch of theme that changed nothing would pass every comparison below.
    EXPECT_FALSE(dark.front() == white.front());
    ChooseInSettings(White);
    ExpectSame(PicturesOfMenus(), white);

    // The dark pictures above came from a switch in mid-run. Here the theme is stored before the
    // menus are reached again, and both ways must look the same.
    Me.Restart();
    PutTheme(Me, Dark);
    ExpectSame(PicturesOfMenus(), dark);
}

TEST_F(ThemeRoundTrip, GivesTheGamesFirstPictureAgain)
{
    Me.Return();
    // A running clock would make two pictures of the same game differ.
    Me.PutRecord("settings_data", Json::Object({{"_TimeToggle", false}}));
    Me.StartGame();
    Me.Solve(12);
    Me.MakeMistakes(1);
    Me.Press("Notes");
    const int cell = Me.EmptyCells().back();
    const int digit = Me.Solution()[cell];
    Me.Enter(cell, digit);
    // Selecting that digit elsewhere highlights the note.
    const GamePlayer::Digits board = Me.Board();
    Me.TapCell(static_cast<int>(std::ranges::find(board, digit) - board.begin()));

    const std::string white = Picture();
    Choose(Dark, "ThemeButton");
    EXPECT_FALSE(Picture() == white);
    Choose(White, "ThemeButton");
    EXPECT_TRUE(Picture() == white);
}

} // namespace
