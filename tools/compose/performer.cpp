// Reading of pitches, melodies and chords.

#include "performer.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Compose {
namespace {

// Turns written notes into sounds on one looped track. Positions are counted in beats from the
// loop's start and become seconds when a sound is added. Melody and Arpeggio place notes through
// Strike, which makes them slightly uneven, while Sustain adds its sounds directly and on time.
// Strike draws from one random sequence, so adding a note or reordering calls changes the
// unevenness of all later notes. Finish gives the track away and so must come last.
constexpr double BeatsPerBar = 4;

std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words;
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

} // namespace

double Hertz(std::string_view pitch)
{
    // A letter's index is its distance in semitones above C; the dots hold the places of the black
    // keys.
    constexpr std::string_view Semitones = "C.D.EF.G.A.B";
    const size_t letter = Semitones.find(pitch.at(0));
    if (letter == std::string_view::npos)
        throw std::invalid_argument("not a pitch: " + std::string(pitch));
    const int flat = pitch.at(1) == 'b' ? 1 : 0;
    // Bb3 gives 11 - 1 - 9 - 12 = -11 semitones from A4, about 233 Hz. The octave is the last
    // character, so it must be a single digit.
    const int aboveA4 = static_cast<int>(letter) - flat - 9 + 12 * (pitch.back() - '4');
    return 440 * std::exp2(aboveA4 / 12.0);
}

// The track's length uses SecondsPerBeat_, which must stay declared before Track_. At 72 beats a
// minute, 64 beats last 53.3 seconds.
Performer::Performer(double beatsPerMinute, int beats)
    : SecondsPerBeat_(60 / beatsPerMinute), Beats_(beats), Track_(Track::Shape::Loop, beats * SecondsPerBeat_)
{
}

void Performer::Melody(const Instrument& instrument, float gain, std::string_view notes)
{
    double beat = 0;
    for (const std::string& note : Words(notes)) {
        if (note == "|") {
            // The comparison is exact, so lengths should be fractions a double holds exactly, such
            // as 0.25 or 1.5. Several bars may share one line, as "-:14 D6:1 C6:1" does with 16
            // beats.
            if (std::fmod(beat, BeatsPerBar) != 0)
                throw std::invalid_argument("a bar line falls on beat " + std::to_string(beat));
            continue;
        }
        const size_t colon = note.find(':');
        const double beats = std::stod(note.substr(colon + 1));
        if (!note.starts_with('-'))
            Strike(instrument, gain, note.substr(0, colon), beat, beats);
        beat += beats;
    }
    if (beat != Beats_)
        throw std::invalid_argument("a melody ends on beat " + std::to_string(beat));
}

void Performer::Sustain(const Harmony& harmony, float bassGain, float padGain)
{
    // Also added to the pad's start below: the first chord swells about 0.53 seconds before zero,
    // and Track::Add wraps the later time back into the loop.
    const double loopSeconds = Beats_ * SecondsPerBeat_;
    const double seconds = loopSeconds / static_cast<double>(harmony.size());
    double start = 0;
    for (const std::string_view chord : harmony) {
        const std::vector<std::string> pitches = Words(chord);
        // Half of the release falls after the chord's end, so the bass overlaps the next one by
        // 0.3 seconds.
        Track_.Add(Bass.Play(Hertz(pitches[0]), seconds - Bass.ReleaseSeconds / 2), start, bassGain, 0);

        // The pad swells early and leaves early, so that one chord has turned into the next by the bar line.
        const double swellStart = loopSeconds + start - Pad.AttackSeconds / 3;
        for (size_t voice = 1; voice < pitches.size(); ++voice) {
            const float pan = voice % 2 == 0 ? 0.45f : -0.45f;
            Track_.Add(Pad.Play(Hertz(pitches[voice]), seconds - Pad.ReleaseSeconds / 4), swellStart, padGain, pan);
        }
        start += seconds;
    }
}

void Performer::Arpeggio(const Instrument& instrument, float gain, const Harmony& harmony, std::string_view pattern)
{
    const double step = Beats_ / static_cast<double>(harmony.size() * pattern.size());
    double beat = 0;
    for (const std::string_view chord : harmony) {
        const std::vector<std::string> pitches = Words(chord);
        for (size_t index = 0; index < pattern.size(); ++index, beat += step) {
            // A note rings for up to three steps but is released by the chord change. In a pattern
            // of eight, the step at index 6 gets two.
            const double untilNextChord = step * static_cast<double>(pattern.size() - index);
            if (pattern[index] != '.')
                Strike(instrument, gain, pitches.at(pattern[index] - '0'), beat, std::min(3 * step, untilNextChord));
        }
    }
}

Track Performer::Finish(float hall)
{
    Track_.AddHall(hall);
    return std::move(Track_);
}

void Performer::Strike(const Instrument& instrument, float gain, std::string_view pitch, double beat, double beats)
{
    const double hertz = Hertz(pitch);
    const double late = 0.012 * Unevenness();
    const double weight = 1 - 0.25 * Unevenness();
    // Each octave from A4 moves the note by 0.35: A5 sits at 0.35, and F2 is held at -0.5.
    const double pan = std::clamp(0.35 * std::log2(hertz / 440), -0.5, 0.5);
    Track_.Add(instrument.Play(hertz, beats * SecondsPerBeat_), beat * SecondsPerBeat_ + late,
               gain * static_cast<float>(weight), static_cast<float>(pan));
}

double Performer::Unevenness()
{
    return static_cast<double>(Hand_()) / std::minstd_rand::max();
}

} // namespace Compose
