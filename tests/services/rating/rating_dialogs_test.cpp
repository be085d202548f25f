// The two rating dialogs, tapped through their shipped templates.

#include "../services_test.h"
#include "engine/data/encoding.h"
#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "foundation/localization/localization_manager.h"
#include "services/audio/audio_manager.h"
#include "services/rating/app_rater.h"
#include "services/rating/app_rater_v2.h"

namespace Quorrel::AppRater {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RatingDialogs : public Brevanto::Sudoku::ServicesTest {
protected:
    // The derived fixtures load their dialog in a member initialiser, which runs after this
    // constructor, so the managers and the support address are in place by then.
    RatingDialogs()
    {
        Device.Settings.Set("support_email", "support@ploventa.example");
        Create<Localization::LocalizationManager>("LocalizationManager");
        Create<Brevanto::Audio::AudioManager>("AudioManager");
    }

    template <typename Dialog>
    Dialog& Make(std::string_view path)
    {
        Dialog& dialog = Template::Load(path).Instantiate<Dialog>();
        Root_ = dialog.Object();
        return dialog;
    }

    /// The first object of that name that can be seen.
    SceneObject* Showing(std::string_view name) const
    {
        // The first match is kept and later ones are passed over. Null means that none shows,
        // which the tests use to check that a page is gone.
        SceneObject* found = nullptr;
        Root_->Walk([&](SceneObject& object) { found = !found && object.Name == name ? &object : found; });
        return found;
    }

    void Press(std::string_view name)
    {
        Tap(*Ref(Showing(name)));
        // One second lets the dialog's movement end before the test looks or presses again.
        RunSeconds(1);
    }

    void WriteFeedback()
    {
        Press("Feedback");
        // The spaces, the ampersand and the question mark must all be encoded in the body, as
        // `Mail` expects.
        Input::Current().QueueText("Hints & more?");
        RunFrames(2);
    }

    std::string Mail(const std::string& subjectEnd) const
    {
        // `subjectEnd` is joined on before the encoding, so its own spaces are encoded as well.
        const std::string subject = "Feedback Ploventa  Platform: Android  Version: " + Device.DeviceInfo.AppVersion();
        return "mailto:support@ploventa.example?subject=" + PercentEncode(subject + subjectEnd) +
               "&body=Hints%20%26%20more%3F";
    }

    std::function<void()> Note(const char* what)
    {
        // Only the pointer is captured, so `what` must outlive the callback; the tests pass
        // literals.
        return [this, what] { Heard.emplace_back(what); };
    }

    Referable Caller;
    std::vector<std::string> Heard;
    // Stars go into the same list as the other callbacks, so one check covers the order of both.
    const std::function<void(int32_t)> NoteStars = [this](int32_t stars) { Heard.push_back(std::to_string(stars)); };

private:
    Ref<SceneObject> Root_;
};

class StarDialog : public RatingDialogs {
protected:
    void Show()
    {
        Dialog.Show(Caller, NoteStars, Note("closed"), Note("store"));
        RunSeconds(1);
    }

    int LitStars() const
    {
        return static_cast<int>(std::ranges::count_if(Showing("Marks")->Children(), [](const SceneObject* star) {
            return star->Find("Fill")->Get<Image>()->IsEnabled();
        }));
    }

    AppRater& Dialog = Make<AppRater>("rating/star_dialog");
};

TEST_F(StarDialog, FiveStarsLeadToTheStoreAndItOpensAgainWithNoneChosen)
{
    Show();
    // A second call while the dialog is open must not double the callbacks: the presses below
    // yield one "store" and one "5".
    Show();
    Press("Star5");
    Press("SendRateButton");
    EXPECT_THAT(Heard, ElementsAre("store", "5"));
    EXPECT_FALSE(Showing("Root"));

    Show();
    EXPECT_EQ(LitStars(), 0);
    // With no star chosen this press reports nothing, so the list gains only "closed".
    Press("SendRateButton");
    Press("CloseButton");
    EXPECT_THAT(Heard, ElementsAre("store", "5", "closed"));
    EXPECT_FALSE(Showing("Root"));
}

TEST_F(StarDialog, FewerStarsLeadToAMail)
{
    Show();
    Press("Star3");
    // Numbers outside the five stars are ignored, and the three chosen stay lit.
    Dialog.OnStarButtonClicked(6);
    Dialog.OnStarButtonClicked(-1);
    EXPECT_EQ(LitStars(), 3);
    Press("SendRateButton");
    EXPECT_THAT(Heard, ElementsAre("3"));
    EXPECT_FALSE(Showing("RatePanel"));

    Press("SendFeedbackButton");
    EXPECT_EQ(Dialog.CurrentState(), AppRaterState::Feedback) << "there is no text yet";
    WriteFeedback();
    Press("SendFeedbackButton");
    // Exactly one address, so the earlier press without text opened none.
    EXPECT_THAT(Device.Journal.Names("url"), ElementsAre(Mail("")));
    EXPECT_FALSE(Showing("Root"));
}

TEST_F(StarDialog, ShownWhileItsPanelMovesOutItKeepsThePanel)
{
    Show();
    Dialog.Hide();
    // Short enough that the panel is still on its way out when the dialog is shown again.
    RunSeconds(0.2f);
    Show();
    ASSERT_TRUE(Showing("RatePanel"));
    EXPECT_EQ(Showing("RatePanel")->Place().Position(), Vec2{});
}

TEST(SmartEscapeURL, EncodesThePairsOfTheQueryAndDropsTheRest)
{
    EXPECT_EQ(AppRater::SmartEscapeURL("mailto:a b"), "mailto:a b");
    // The part before the first question mark stays as it is, space included. `lone` has no equals
    // sign and `p=q=r` has two, so both go, while `c=` stays with its empty value.
    EXPECT_EQ(AppRater::SmartEscapeURL("x y?a b=é?&lone&p=q=r&c="), "x y?a%20b=%C3%A9%3F&c=");
    // A dropped first part leaves its separator behind, a dropped last one does not.
    EXPECT_EQ(AppRater::SmartEscapeURL("x?lone&a=1&lone"), "x?&a=1");
}

class HeartDialog : public RatingDialogs {
protected:
    void Show()
    {
        Dialog.Show(Caller, NoteStars, Note("closed"), Note("sent"), Note("store"));
        RunSeconds(1);
    }

    int FilledHearts() const
    {
        return static_cast<int>(std::ranges::count_if(Showing("Marks")->Children(), [](const SceneObject* heart) {
            // A heart is filled by opacity, so one that is still fading does not count.
            return heart->Find("Fill")->Get<CanvasGroup>()->Alpha() == 1;
        }));
    }

    AppRaterV2& Dialog = Make<AppRaterV2>("rating/heart_dialog");
};

TEST_F(HeartDialog, FewerHeartsLeadToAMailAndItOpensAgainWithFive)
{
    AppRaterV2::OnAppRaterOpened().Connect(Caller, Note("opened"));
    Show();
    Press("Heart2");
    EXPECT_EQ(FilledHearts(), 2);
    Press("SendRateButton");
    EXPECT_FALSE(Showing("RatePage"));
    Press("SendFeedbackButton");
    EXPECT_THAT(Device.Journal.Names("url"), IsEmpty());
    WriteFeedback();
    Press("SendFeedbackButton");
    EXPECT_THAT(Device.Journal.Names("url"), ElementsAre(Mail(" Device: " + Device.DeviceInfo.Describe().Model)));
    EXPECT_FALSE(Showing("PopUp"));

    Show();
    // Unlike the stars, the hearts start full, so the dialog can be sent without a choice.
    EXPECT_EQ(FilledHearts(), 5);
    Press("SendRateButton");
    EXPECT_THAT(Heard, ElementsAre("opened", "2", "sent", "opened", "store", "5"));
    EXPECT_FALSE(Showing("PopUp"));
}

TEST_F(HeartDialog, ShownAgainBeforeTheFeedbackPageCameItStaysOnTheHearts)
{
    Show();
    // Direct calls let no frame pass, so the dialog is shown again before the feedback page can
    // come.
    Dialog.OnHeartClicked(1);
    Dialog.OnSendRate();
    Show();
    EXPECT_TRUE(Showing("RatePage"));
    EXPECT_FALSE(Showing("FeedbackPage"));
    Press("CloseButton");
    EXPECT_THAT(Heard, ElementsAre("1", "closed"));
}

} // namespace
} // namespace Quorrel::AppRater
