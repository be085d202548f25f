// Voices that last as long as their clips, by the engine's real time.

#include "platform/scripted/scripted_sound.h"

#include "engine/scene/frame_time.h"
#include "platform/journal.h"

#include <utility>

namespace Platform {
namespace {

double Now()
{
    return FrameTime::Current().RealNow;
}

// Works out its place in the clip on demand from the time passed. `Position_` and `PositionTime_`
// mark the last settled point, which must be renewed before the pitch or the pause changes.
class ScriptedVoice final : public Voice {
public:
    ScriptedVoice(SoundClip clip, float length, const VoiceSettings& settings)
        : Clip_(std::move(clip)), Length_(length), Settings_(settings)
    {
        Note("play");
    }

    void Configure(const VoiceSettings& settings) override
    {
        // Settles the time so far at the old pitch. Two seconds at pitch 1 stay two seconds when
        // the pitch becomes 2; without this they would count as four.
        CatchUp();
        Settings_ = settings;
    }

    void SetPaused(bool paused) override
    {
        // Runs while `Paused_` still has its old value, so on resuming the paused span adds
        // nothing.
        CatchUp();
        if (std::exchange(Paused_, paused) != paused)
            Note(paused ? "pause" : "resume");
    }

    bool HasEnded() const override { return !Settings_.Loop && Position() >= Length_; }

private:
    double Position() const { return Position_ + (Paused_ ? 0 : (Now() - PositionTime_) * Settings_.Pitch); }

    void CatchUp()
    {
        // Must come first, as `Position()` still needs the old `PositionTime_`.
        Position_ = Position();
        PositionTime_ = Now();
    }

    void Note(const char* action) const
    {
        Journal::Current().Record("audio", Clip_.Name, Json::Object({{"action", action}, {"loop", Settings_.Loop}}));
    }

    SoundClip Clip_;
    float Length_;
    VoiceSettings Settings_;
    bool Paused_ = false;
    /// Seconds into the clip, as of `PositionTime_`.
    double Position_ = 0;
    double PositionTime_ = Now();
};

} // namespace

std::unique_ptr<Voice> ScriptedSound::Play(const SoundClip& clip, const VoiceSettings& settings)
{
    return std::make_unique<ScriptedVoice>(clip, LengthOf(clip), settings);
}

} // namespace Platform
