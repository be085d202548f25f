// Choosing a theme, and keeping the choice.

#include "engine/render/graphic.h"
#include "foundation/essentials/flux/base_store.h"
#include "model/events/game_events.h"
#include "model/events/sk_dispatcher.h"
#include "theming/theme_helper.h"
#include "theming_test.h"

namespace Brevanto::Sudoku {
namespace {

using Quorrel::Localization::LocalizationKeyEnum;
using Themes::ThemeColoursEnum;
using ThemeChoice = ThemingTest;

// Compares what a running theme manager reports with what its saved data holds. SavedID loads that
// data afresh on each call, so it sees a choice only once it has been written, while the manager's
// getters show what holds in memory. The test that needs an earlier choice writes it before
// StartManager.
std::string SavedID()
{
    return ThemesData::Load(ThemesData::FileName).CurrentTheme;
}

TEST_F(ThemeChoice, StartsWhiteWhichAPauseSavesAndAChoiceIsSavedAtOnce)
{
    ThemeManager& manager = StartManager();
    EXPECT_EQ(manager.GetCurrentThemeLocalizedKey(), LocalizationKeyEnum::THEME_WHITE);
    // White holds as a default here, and starting alone writes nothing. The pause below is what
    // puts its ID into the save.
    EXPECT_EQ(SavedID(), "");
    Loop.SetPaused(true);
    EXPECT_EQ(SavedID(), White->ID);
    Loop.SetPaused(false);

    // IDs match by exact case, so the upper-case one must change neither the theme nor the save.
    manager.SetCurrentTheme(AsciiUpper(Dark->ID));
    EXPECT_EQ(manager.GetCurrentThemeName(), "White");
    EXPECT_EQ(SavedID(), White->ID);
    manager.SetCurrentTheme(Dark->ID);
    EXPECT_EQ(manager.ThemesDatabase->CurrentTheme(), Dark->ID);
    EXPECT_EQ(manager.GetColorCode(ThemeColoursEnum::Month_Color), "#7FB0FF");
    // The same code comes back in the last test when no theme is current, so it is the fallback
    // and not a colour special to Dark.
    EXPECT_EQ(manager.GetColorCode(ThemeColoursEnum::None), "#154D66");
    EXPECT_EQ(SavedID(), Dark->ID);

    manager.DeleteData();
    EXPECT_EQ(manager.GetCurrentThemeName(), "White");
}

TEST_F(ThemeChoice, EveryChoiceOfAKnownThemeIsAnnouncedOnceItHolds)
{
    using namespace Quorrel::Essentials::Flux;
    struct Store final : BaseStore<Store> {
        int StoreID() const override { return 1; }
        IDispatcher& Dispatcher() const override { return SKDispatcher::Instance(); }
        void OnDispatch(const IFluxEvent& event) override
        {
            // The name is read while the event is being handled. An announcement made before the
            // change took hold would record the previous theme.
            if (EventAs<ThemeChangedEvent>(&event))
                Heard.push_back(ThemeManager::Instance().GetCurrentThemeName());
        }
        std::vector<std::string> Heard;
    };
    const Store& store = Store::Instance();
    ThemeManager& manager = StartManager();

    // The unknown ID in the middle must stay silent, while choosing Dark again is announced though
    // nothing changes: three calls, two names.
    for (const std::string& id : {Dark->ID, std::string("retired"), Dark->ID})
        manager.SetCurrentTheme(id);
    EXPECT_EQ(store.Heard, (std::vector<std::string>{"Dark", "Dark"}));
}

TEST_F(ThemeChoice, AnUnknownSavedIDStaysAndTemplatesKeepTheirOwnLook)
{
    ThemesData saved = ThemesData::Load(ThemesData::FileName);
    saved.CurrentTheme = "retired";
    saved.Save();
    ThemeManager& manager = StartManager();
    SceneObject& root = Build(R"(<object><ThemeUpdater/><Label/><ThemeElement IDs="text/ink"/></object>)");
    manager.ApplyThemeToThemeUpdater(root.Get<Themes::ThemeUpdater>());
    manager.SaveData();

    EXPECT_EQ(manager.GetCurrentTheme(), nullptr);
    EXPECT_EQ(manager.GetColorCode(ThemeColoursEnum::Month_Color), "#154D66");
    // With no current theme the label still has White's ink, so applying the theme must not blank
    // what the template gave it.
    EXPECT_EQ(root.Get<Graphic>()->GetColor(), White->Palette.at("ink"));
    EXPECT_EQ(SavedID(), "retired");

    SceneObject& cell = Build(R"(<object><SpriteRenderer/><ThemeElement IDs="cell/background"/></object>)");
    Themes::ThemeHelper::ApplyState(*cell.Get<Themes::ThemeElement>(), manager.GetCurrentThemeID(), "Blank_Selected");
    EXPECT_EQ(cell.Get<Graphic>()->GetColor(), White->Palette.at("selected"));
}

} // namespace
} // namespace Brevanto::Sudoku
