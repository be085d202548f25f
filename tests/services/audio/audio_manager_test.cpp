// The audio manager with the shipped profiles, judged by what the real mixer renders.

#include "../services_test.h"
#include "foundation/essentials/button_extension.h"
#include "platform/scripted/loopback_sound.h"
#include "services/audio/audio_manager.h"
#include "support/samples.h"

namespace Brevanto::Audio {
namespace {

using Platform::SoundSource;
using testing::ElementsAre;
using testing::IsEmpty;
using enum MusicKeysEnum;

// Checks music and effects in two ways. AudioTest looks at which sources are enabled and at the
// audio entries in the device journal; HeardAudio adds a loopback speaker and measures the
// loudness of what is rendered frame by frame. Both play through one AudioManager, whose music and
// effects obey the switches in Store. Loudness under this limit counts as silence.
constexpr double Silence = 1e-4;

class AudioTest : public Sudoku::ServicesTest {
protected:
    AudioTest() { Audio.Initialize(); }

    std::vector<SoundSource*> Sources() const { return Audio.Object().GetAllInChildren<SoundSource>(); }

    /// The clips of the sources that are in use.
    std::vector<std::string> Busy() const
    {
        std::vector<std::string> clips;
        for (const SoundSource* source : Sources()) {
            if (source->IsEnabled())
                clips.push_back(source->Clip().Name);
        }
        return clips;
    }

    // Hands out the loaded profile itself, so a field set through it changes how the manager plays
    // that sound next.
    static Asset<AudioProfile> Profile(std::string_view name)
    {
        return LoadAsset<AudioProfile>("audio/profiles#" + std::string(name));
    }

    AudioManager& Audio = Create<AudioManager>("AudioManager");
};

class HeardAudio : public AudioTest {
protected:
    // The voices must go before the mixer does.
    ~HeardAudio() override { Audio.Object().DestroyNow(); }

    /// Runs the game for that long, and answers how loud it was.
    double Listen(double seconds)
    {
        std::vector<float> heard;
        // Renders a sixtieth of a second of sound for each frame, so that the game and the samples
        // stay in step. Listen(0.15) covers nine frames.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            RunFrames(1);
            std::ranges::copy(Speaker.Render(1.0 / 60), std::back_inserter(heard));
        }
        return Loudness(heard);
    }

    Platform::LoopbackSound Speaker;
};

TEST_F(HeardAudio, MusicFollowsItsSwitchAndFades)
{
    // Music asked for while the switch is off stays silent but is remembered, which is what lets
    // PlayLastMusic start it below.
    Store->Switches.MusicToggle = false;
    Audio.PlayMusic(HomeProfile);
    EXPECT_LT(Listen(1), Silence);

    Store->Switches.MusicToggle = true;
    Audio.PlayLastMusic();
    const double opening = Listen(0.15);
    Listen(2);
    const double full = Listen(2);
    EXPECT_GT(full, 0.02);
    EXPECT_LT(opening, full / 3);

    Audio.StopAllMusic();
    // The fade-out must be gradual: over a fifth of full loudness during the first 0.4 seconds,
    // under a quarter during the next 0.5, and silent after 0.9.
    EXPECT_GT(Listen(0.4), full / 5);
    EXPECT_LT(Listen(0.5), full / 4);
    EXPECT_LT(Listen(0.5), Silence);
}

TEST_F(HeardAudio, MusicAskedForDuringItsFadeOutPlaysOn)
{
    Audio.PlayMusic(HomeProfile);
    Listen(2);
    Audio.PlayMusic(GameProfile);
    Listen(0.4);
    // Home is 0.4 seconds into its fade-out here. The two seconds that follow would let a fade-out
    // that was not cancelled reach its end and silence it.
    Audio.PlayMusic(HomeProfile);
    Listen(2);
    EXPECT_GT(Listen(1), 0.02);
    EXPECT_THAT(Busy(), ElementsAre("home"));
}

TEST_F(HeardAudio, MusicIsSilentInTheBackground)
{
    Audio.PlayMusic(VictoryProfile);
    Listen(1);
    Loop.SetPaused(true);
    EXPECT_LT(Listen(0.5), Silence);
    Loop.SetPaused(false);
    EXPECT_GT(Listen(0.5), 0.02);
}

TEST_F(HeardAudio, EffectsFollowTheirSwitchAndTheirProfilesFilters)
{
    Audio.PlaySFX(SFXKeysEnum::ClickNegative);
    const double plain = Listen(0.5);
    EXPECT_GT(plain, 0.01);

    Profile("ClickNegative")->UseHighPassFilter = true;
    Audio.PlaySFX(SFXKeysEnum::ClickNegative);
    EXPECT_LT(Listen(0.5), plain / 4);

    // The same source again, which must not keep the filter.
    Profile("ClickNegative")->UseHighPassFilter = false;
    Audio.PlaySFX(SFXKeysEnum::ClickNegative);
    EXPECT_NEAR(Listen(0.5), plain, plain / 20);

    Store->Switches.SFXToggle = false;
    Audio.PlaySFX(SFXKeysEnum::ClickNegative);
    EXPECT_THAT(Busy(), IsEmpty());
    EXPECT_LT(Listen(0.5), Silence);
}

TEST_F(AudioTest, OnePieceGivesWayToAnotherAndLaterResumes)
{
    // The repeated home adds nothing, so four calls give five actions. Each change starts or
    // resumes the new piece before it pauses the old one.
    for (const MusicKeysEnum key : {HomeProfile, HomeProfile, GameProfile, HomeProfile}) {
        Audio.PlayMusic(key);
        RunSeconds(1);
    }
    std::vector<std::string> actions;
    for (const auto& entry : Device.Journal.Take())
        actions.push_back(entry.Params["action"].AsText() + " " + entry.Name);
    EXPECT_THAT(actions, ElementsAre("play home", "play game", "pause home", "resume home", "pause game"));
}

TEST_F(AudioTest, ThePoolGrowsOnlyWhenEverySourceIsBusy)
{
    const size_t atFirst = Sources().size();
    for (int round = 0; round < 2; ++round) {
        // Sixteen clicks at once make the pool grow by one source. The second round finds them all
        // free again and must add none, so both rounds expect the same size.
        for (int count = 0; count < 16; ++count)
            Audio.PlaySFX(SFXKeysEnum::ClickGeneric);
        EXPECT_EQ(Sources().size(), atFirst + 1);
        RunSeconds(0.3f);
        EXPECT_THAT(Busy(), IsEmpty());
    }
}

TEST_F(AudioTest, EffectsLoopACountedNumberOfTimesOrUntilStopped)
{
    AudioProfile& knock = *Profile("ClickNegative");
    knock.Loop = true;
    knock.LoopCount = 3;
    knock.Volume = 0.2f;
    Audio.PlaySFX(SFXKeysEnum::ClickNegative);
    // Three passes end at 3 clip lengths: at 2.9 the source is still busy, and 0.2 seconds more
    // pass the end for a clip shorter than two seconds.
    RunSeconds(2.9f * knock.ClipLength());
    EXPECT_EQ(Sources().front()->Volume(), 1);
    EXPECT_THAT(Busy(), ElementsAre("negative"));
    RunSeconds(0.2f);
    EXPECT_THAT(Busy(), IsEmpty());
    EXPECT_EQ(Device.Journal.Names("audio").size(), 3u);

    // A count of -1 repeats until stopped. With the fade-out the source stays in use 0.4 seconds
    // after the stop and is free by 0.6.
    knock.LoopCount = -1;
    knock.FadeOut = true;
    Audio.PlaySFX(SFXKeysEnum::ClickNegative);
    RunSeconds(10);
    Audio.StopSFX(SFXKeysEnum::ClickNegative);
    RunSeconds(0.4f);
    EXPECT_THAT(Busy(), ElementsAre("negative"));
    RunSeconds(0.2f);
    EXPECT_THAT(Busy(), IsEmpty());
}

TEST_F(AudioTest, AStoppedEffectDoesNotCutShortTheNextOnItsSource)
{
    Audio.PlaySFX(SFXKeysEnum::ClickGeneric);
    Audio.StopSFX(SFXKeysEnum::ClickGeneric);
    Audio.PlaySFX(SFXKeysEnum::ClickPositive);
    // Runs past the moment when the stopped click would have ended, so an end timer left over from
    // it would free the source too early and show here.
    RunSeconds(0.5f);
    EXPECT_THAT(Busy(), ElementsAre("positive"));
}

TEST_F(AudioTest, AnUnknownKeyWarnsAndAnEffectBeforeTheStoreIsDropped)
{
    Audio.PlaySFX(SFXKeysEnum{7});
    EXPECT_TRUE(Device.Log.Contains("[SoundManager] Sound 7 not found!"));
    Store.reset();
    Audio.PlaySFX(SFXKeysEnum::ClickGeneric);
    EXPECT_THAT(Busy(), IsEmpty());
}

TEST_F(AudioTest, ComponentsPlayOnStartOnPointerEventsAndOnCalls)
{
    SceneObject& object = Template::Parse(R"(
        <object name="Button">
          <ButtonExtension/>
          <SFXAutoPlay _ApplyOnClickOnStart="true">
            <_SfxProfiles>
              <sound _PlayType="Awake" _SfxProfile="audio/profiles#ClickPositive"/>
              <sound _PlayType="PointerDown" _SfxProfile="audio/profiles#ClickNegative"/>
              <sound _PlayType="Click" _SfxProfile="audio/profiles#ClickGeneric"/>
            </_SfxProfiles>
          </SFXAutoPlay>
          <SFXPlay _SfxProfiles="audio/profiles#ClickPositive"/>
        </object>)")
                              .Instantiate();
    RunFrames(1);
    object.Get<Quorrel::ButtonExtension>()->onPointerDown.Raise();
    object.Get<Button>()->OnClick.Raise();
    // The component has one profile, so only index 0 plays; -1 and 1 are out of range and add
    // nothing to the journal.
    for (const char* index : {"-1", "0", "1"})
        object.Call("PlaySFX", index);
    EXPECT_THAT(Device.Journal.Names("audio"), ElementsAre("positive", "negative", "click", "positive"));
}

} // namespace
} // namespace Brevanto::Audio
