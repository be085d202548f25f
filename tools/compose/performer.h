// Plays written music onto a track. A pitch is written as "F4" or "Bb3".

#pragma once

#include "instruments.h"
#include "track.h"

#include <random>
#include <string_view>
#include <vector>

namespace Compose {

double Hertz(std::string_view pitch);

/// One chord for each stretch of equal length, as pitches from the bass upwards: "F2 A3 C4 E4 G4".
using Harmony = std::vector<std::string_view>;

/// Performs one loop of `beats` beats.
class Performer {
public:
    Performer(double beatsPerMinute, int beats);

    /// `notes` are "pitch:beats", with "-" for a rest's pitch and "|" between bars of four beats. Throws for a bar that
    /// does not add up and for a melody that does not fill the loop.
    void Melody(const Instrument& instrument, float gain, std::string_view notes);

    /// Holds each chord's lowest note on the bass and the others on the pad.
    void Sustain(const Harmony& harmony, float bassGain, float padGain);

    /// Breaks each chord into even steps. A step of `pattern` is the number of a note above the bass, or "." for none.
    void Arpeggio(const Instrument& instrument, float gain, const Harmony& harmony, std::string_view pattern);

    Track Finish(float hall);

private:
    /// Strikes a little unevenly in time and weight, as a hand does, with higher notes further right.
    void Strike(const Instrument& instrument, float gain, std::string_view pitch, double beat, double beats);
    double Unevenness();

    double SecondsPerBeat_;
    double Beats_;
    Track Track_;
    /// Never seeded, so every build makes the same recording.
    std::minstd_rand Hand_;
};

} // namespace Compose
