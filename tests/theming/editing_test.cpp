// The tools that check and repair themes and templates.

#include "engine/data/strings.h"
#include "support/scene_test.h"
#include "theming/editing/editor_support.h"
#include "theming/editing/table_checks.h"
#include "theming/editing/template_repair.h"
#include "theming/properties/property_targets.h"

#include <gmock/gmock.h>

namespace Brevanto::Themes {
namespace {

class ThemeEditing : public SceneTest {
protected:
    // Set before any property is added, since a stateful one gets its default values from this
    // list.
    ThemeEditing() { States->States = {"Off", "On"}; }

    std::string AddTheme(std::string name)
    {
        Database.AddTheme(std::move(name), false);
        return Database.Values.back()->ID;
    }

    // Puts the property under a new id of its own in States, so that tools which walk the database
    // come across it, and answers a reference for the test to change.
    template <typename Target>
    Target& AddProperty(bool stateful)
    {
        const auto property = std::make_shared<Target>();
        // Has to come before InitDefaultValues, which makes a value for each state of each theme
        // when this is set.
        property->isStatefulID = stateful;
        property->InitDefaultValues(Database, States.get());
        States->IDs.emplace_back(std::make_shared<ThemeElementID>())->AddProperty(property);
        return *property;
    }

    ThemeDatabase Database;
    const Asset<StatefulIDsDatabase> States = std::make_shared<StatefulIDsDatabase>();
    // Members are made in the order they are declared, and these two calls add to Database, so it
    // has to stand above them.
    const std::string A = AddTheme("A");
    const std::string B = AddTheme("B");
};

TEST_F(ThemeEditing, DatabasesAnswerAndAnnounce)
{
    EXPECT_THAT(A, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    // An ID is found whatever its case, and in the next line a name that is not found comes back
    // as it was given.
    EXPECT_EQ(Database.GetThemeName(AsciiUpper(B)), "B");
    EXPECT_EQ(Database.GetThemeID("Z"), "Z");
    EXPECT_EQ(NumberedID("TX", 7), "TX_0007");
    EXPECT_EQ(States->PrintStateEnum(), "public enum BoardState {\n\tOff = 0,\n\tOn = 1\n}");

    const Referable listener;
    int updates = 0;
    Database.OnDatabaseUpdate.Connect(listener, [&] { ++updates; });
    Database.AddTheme("Copy", true);
    Database.DeleteTheme();
    // One announcement for the two calls together. The theme deleted is the current one, at index
    // 0, which is A.
    EXPECT_EQ(updates, 1);
    // One past the two themes that are left, B and Copy. Reading the current theme then gives an
    // empty string, but deleting it throws.
    Database.CurrentThemeIndex = 2;
    EXPECT_EQ(Database.CurrentTheme(), "");
    EXPECT_THROW(Database.DeleteTheme(), std::out_of_range);
    EXPECT_THAT(Database.GetAllThemeNames(), testing::ElementsAre("B", "Copy"));
}

TEST_F(ThemeEditing, EveryTargetIsMadeFromItsNameAndChecksItsStateList)
{
    ASSERT_EQ(Constants::AllProperties().size(), 20u);
    for (const std::string& name : Constants::AllProperties())
        EXPECT_EQ(Constants::PropertyInverseCorrespondence(*Constants::PropertyCorrespondence(name)), name);
    // The full menu name is accepted as well as the class name; without the part in brackets it
    // gives null.
    EXPECT_EQ(Constants::PropertyCorrespondence("TextUI/Color (TextUI)")->Cluster(), POSSIBLE_CLUSTERS::TextUI);
    EXPECT_FALSE(Constants::PropertyCorrespondence("TextUI/Color"));

    TextUIFontProperty font;
    TextUIColorProperty color;
    font.isStatefulID = color.isStatefulID = true;
    font.InitDefaultValues(Database, nullptr);
    // Both are stateful and get no state list. The font does without it and stays empty, while the
    // colour refuses.
    EXPECT_TRUE(font.FoldoutBools.empty());
    EXPECT_THROW(color.InitDefaultValues(Database, nullptr), std::invalid_argument);
}

TEST_F(ThemeEditing, PlainTablesFollowTheThemeListByItsCount)
{
    auto& size = AddProperty<TextUISizeProperty>(false);
    size.MinSize.At(A) = 10;
    size.MaxSize.At(A) = 40;
    const std::string copy = AddTheme("Copy");
    EXPECT_THROW(size.DuplicateProperty(Database, "nobody", false), std::out_of_range);
    // Copy was added after the property was made and has no values yet. This gives it A's 10 and
    // 40; an unknown source, as above, throws.
    size.DuplicateProperty(Database, A, false);
    EXPECT_EQ(size.MinSize.At(copy), 10);
    EXPECT_EQ(size.MaxSize.At(copy), 40);

    Database.DeleteTheme();
    const std::string added = AddTheme("New");
    // A has gone and New has come, so the table (A, B, Copy) and the themes (B, Copy, New) both
    // count three. Equal counts pass for a match, and New gets no entry.
    size.CheckThemesMatch(Database);
    EXPECT_FALSE(size.Size.ContainsKey(added));
    AddTheme("Newer");
    // Now there are four themes against three entries, so the table is mended: New gets 0 and A is
    // dropped.
    size.CheckThemesMatch(Database);
    EXPECT_EQ(size.MinSize.At(added), 0);
    EXPECT_FALSE(size.Size.ContainsKey(A));
}

TEST_F(ThemeEditing, StatefulTablesFollowThemesAndStates)
{
    auto& layer = AddProperty<TextWorldLayerProperty>(true);
    layer.StatefulValuesOrder.At(B).At("On") = 5;
    Database.DeleteTheme();
    const std::string added = AddTheme("New");
    States->States = {"On", "Dim", "Bright"};

    // The theme count is two before and after, yet here the themes are matched all the same. B
    // keeps the 5 of On, loses Off, and gets -1 for the new states, in the order of the state
    // list.
    layer.CheckThemesStatefulMatch(Database, *States);

    EXPECT_FALSE(layer.StatefulValuesOrder.ContainsKey(A));
    EXPECT_EQ(layer.StatefulValuesOrder.At(added).At("On"), -1);
    using testing::Pair;
    EXPECT_THAT(std::vector(layer.StatefulValuesOrder.At(B).begin(), layer.StatefulValuesOrder.At(B).end()),
                testing::ElementsAre(Pair("On", 5), Pair("Dim", -1), Pair("Bright", -1)));
}

TEST_F(ThemeEditing, AValueIsCopiedToPropertiesOfExactlyOneClass)
{
    auto& first = AddProperty<TextWorldLayerProperty>(true);
    auto& second = AddProperty<TextWorldLayerProperty>(true);
    auto& other = AddProperty<SpriteRendererLayerProperty>(true);
    HelperParams params;
    params.statefulDatabase = States;

    ThemeHelper::ApplyStateToThemes(first, &params, 7, A, "Off", 1, false, true);

    // The 7 reaches the second property of the same class. Theme B, the layer table and the sprite
    // property, whose fields have the same names, keep their defaults.
    EXPECT_EQ(second.StatefulValuesOrder.At(A).At("On"), 7);
    EXPECT_EQ(second.StatefulValuesOrder.At(B).At("On"), -1);
    EXPECT_EQ(second.StatefulValuesLayer.At(A).At("On"), 0);
    EXPECT_EQ(other.StatefulValuesOrder.At(A).At("On"), -1);
    // The value travels as a std::any, so a bool where the table holds an int is refused.
    EXPECT_THROW(ThemeHelper::ApplyStateToThemes(first, &params, true, A, "On", 1, true, true), std::bad_any_cast);
}

TEST_F(ThemeEditing, TemplateRecordsAreRepairedFromOneAnother)
{
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = SceneObject::Create("Child", &parent);
    auto& swap = AddProperty<TemplateSceneObjectProperty>(false);
    // The parent has a single child, at index 0, so "5/" leads nowhere.
    swap.Values.At(B)->Details = {{"E", "5/", {}}, {"Other", "5/", {}}};
    EXPECT_TRUE(swap.Values.At(A)->Details.empty());
    TemplatePropertyDetails target{"E", "0/", {}};

    ThemeHelper::FixTemplatePath(target, parent);
    ThemeHelper::FixTemplatePerTheme(target, {swap.Values.At(B)}, "E");

    const auto& details = swap.Values.At(B)->Details;
    // The path "0/" was first resolved to the child, then object and path were copied into the
    // record for E. The record for Other is left alone.
    EXPECT_EQ(details[0].Replace.Get(), &child);
    EXPECT_EQ(details[0].ReplacePath, "0/");
    EXPECT_FALSE(details[1].Replace);
}

} // namespace
} // namespace Brevanto::Themes
