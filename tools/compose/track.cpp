// Mixing, reverberation and writing of a recording.

#include "track.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace Compose {
namespace {

// Mixes mono sounds into two channels, adds reverberation and writes the result. A Delay is a ring
// of samples, from which Hall builds both its echoes and its smears. AddHall works on what has
// been mixed so far, so it belongs after the last Add. Save scales a copy and leaves the track as
// it was.
class Delay {
public:
    explicit Delay(size_t frames) : Samples_(frames) {}

    // The sample pushed a full ring ago, or silence until then. Push overwrites it, so it must be
    // read first.
    float Oldest() const { return Samples_[Next_]; }

    void Push(float sample)
    {
        Samples_[Next_] = sample;
        if (++Next_ == Samples_.size())
            Next_ = 0;
    }

private:
    std::vector<float> Samples_;
    size_t Next_ = 0;
};

/// Damped echoes side by side, smeared by all-pass stages. The lengths are primes, so no two echoes line up.
class Hall {
public:
    static constexpr double DecaySeconds = 2.8;

    /// `stretch` lengthens every path; a different one for each ear makes the hall wide.
    explicit Hall(size_t stretch)
    {
        for (const size_t frames : {1531, 1693, 1867, 2053, 2251, 2399}) {
            // The feedback is chosen so that an echo falls to a thousandth in DecaySeconds
            // whatever its length. A path of 1531 frames makes about 80.7 trips in that time and
            // keeps about 0.918 on each.
            const double tripsToSilence = DecaySeconds * SampleRate / static_cast<double>(frames + stretch);
            Echoes_.push_back({Delay(frames + stretch), static_cast<float>(std::pow(0.001, 1 / tripsToSilence))});
        }
        for (const size_t frames : {587, 409, 241})
            Smears_.emplace_back(frames + stretch);
    }

    float Answer(float sample)
    {
        float sum = 0;
        for (Echo& echo : Echoes_) {
            // Moving halfway towards each new sample is a low-pass filter inside the feedback
            // path, so high notes die away sooner than low ones.
            echo.Dulled += Brightness * (echo.Path.Oldest() - echo.Dulled);
            echo.Path.Push(sample + echo.Dulled * echo.Feedback);
            sum += echo.Dulled;
        }
        sum /= static_cast<float>(Echoes_.size());
        for (Delay& smear : Smears_) {
            // An all-pass stage spreads a click in time without favouring any pitch: 1 comes out
            // as -0.5 at once, then 0.75 after one delay, then ever weaker repeats.
            const float entering = sum + 0.5f * smear.Oldest();
            sum = smear.Oldest() - 0.5f * entering;
            smear.Push(entering);
        }
        return sum;
    }

private:
    static constexpr float Brightness = 0.5f;

    struct Echo {
        Delay Path;
        float Feedback;
        float Dulled = 0;
    };

    std::vector<Echo> Echoes_;
    std::vector<Delay> Smears_;
};

void Reverberate(std::vector<float>& channel, Track::Shape shape, Hall hall, float amount)
{
    if (shape == Track::Shape::Loop) {
        // At a loop's start the hall still rings with its end.
        const size_t ringing = std::min(channel.size(), FramesIn(2 * Hall::DecaySeconds));
        // These answers are thrown away, as the pass only fills the hall's delays. The channel
        // stays dry until the loop below.
        for (size_t frame = channel.size() - ringing; frame < channel.size(); ++frame)
            hall.Answer(channel[frame]);
    }
    for (float& sample : channel)
        sample += amount * hall.Answer(sample);
}

} // namespace

Track::Track(Shape shape, double seconds) : Shape_(shape), Left_(FramesIn(seconds)), Right_(FramesIn(seconds)) {}

void Track::Add(const std::vector<float>& sound, double startSeconds, float gain, float pan)
{
    // Keeps the power equal across the stereo field: the centre gives each side 0.707 of the gain,
    // and -1 gives the left all of it.
    const float angle = (pan + 1) * std::numbers::pi_v<float> / 4;
    const float left = gain * std::cos(angle);
    const float right = gain * std::sin(angle);

    // The remainder lets a start beyond the loop's end land inside it. Negative times are not
    // allowed, since frames are unsigned.
    size_t frame = FramesIn(startSeconds) % Left_.size();
    for (const float sample : sound) {
        Left_[frame] += left * sample;
        Right_[frame] += right * sample;
        if (++frame < Left_.size())
            continue;
        if (Shape_ == Shape::Once)
            return;
        frame = 0;
    }
}

void Track::AddHall(float amount)
{
    Reverberate(Left_, Shape_, Hall(0), amount);
    // Paths 30 frames longer, about 0.7 milliseconds, make the right ear's echoes differ from the
    // left's.
    Reverberate(Right_, Shape_, Hall(30), amount);
}

void Track::Save(const std::filesystem::path& file, float peak) const
{
    const size_t frames = Left_.size();
    float loudest = 0;
    // One maximum for both channels keeps the balance between them.
    for (size_t frame = 0; frame < frames; ++frame)
        loudest = std::max({loudest, std::abs(Left_[frame]), std::abs(Right_[frame])});

    // A sound that is played once dies away over its last third, so that it does not end in a click.
    const float fadeFrames = static_cast<float>(frames) / 3;
    std::vector<float> samples;
    samples.reserve(2 * frames);
    for (size_t frame = 0; frame < frames; ++frame) {
        // Of 9000 frames the last 3000 fade, so frame 7500 is at half level.
        const float fade = Shape_ == Shape::Once ? std::min(1.f, static_cast<float>(frames - frame) / fadeFrames) : 1;
        samples.push_back(Left_[frame] * fade * peak / loudest);
        samples.push_back(Right_[frame] * fade * peak / loudest);
    }

    SF_INFO format{.samplerate = SampleRate, .channels = 2, .format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> output(sf_open(file.c_str(), SFM_WRITE, &format), sf_close);
    // The count is of single samples, two to a frame. After a failed open the pointer is null, and
    // sf_strerror then reports the error of that open.
    if (!output || sf_write_float(output.get(), samples.data(), std::ssize(samples)) != std::ssize(samples))
        throw std::runtime_error(file.string() + ": " + sf_strerror(output.get()));
}

} // namespace Compose
