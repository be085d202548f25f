// The instruments. Each is a handful of sine partials, so none can sound harsh.

#pragma once

#include <vector>

namespace Compose {

struct Partial {
    /// Its frequency over the note's.
    double Ratio;
    double Level;
    /// Seconds in which it falls to a third or so (1/e).
    double Decay;
};

struct Instrument {
    double AttackSeconds;
    double ReleaseSeconds;
    std::vector<Partial> Partials;

    /// One note, held for `seconds` and then released.
    std::vector<float> Play(double hertz, double seconds) const;
};

/// A piano with felt on its strings.
inline const Instrument Keys{
    0.012, 0.9, {{1, 0.7, 1.7}, {1.0012, 0.3, 2.2}, {2.001, 0.28, 0.9}, {3.004, 0.09, 0.45}, {4.009, 0.03, 0.25}}};

/// A music box, heard from the next room.
inline const Instrument Chime{0.005, 1.2, {{1, 1, 0.9}, {2, 0.12, 0.4}, {4.01, 0.05, 0.12}}};

/// A wooden bar under a soft mallet.
inline const Instrument Wood{0.002, 0.05, {{1, 1, 0.07}, {2, 0.2, 0.04}, {3.9, 0.12, 0.012}}};

/// A fingertip on a table.
inline const Instrument Tick{0.001, 0.02, {{1, 1, 0.012}, {2.3, 0.3, 0.005}, {0.5, 0.4, 0.016}}};

/// A breath of a chord. Its pair of partials beats slowly, which keeps it alive.
inline const Instrument Pad{1.6, 1.8, {{0.9988, 0.65, 30}, {1.0012, 0.35, 30}, {2.001, 0.12, 12}}};

/// Its overtones carry it on speakers too small for its root.
inline const Instrument Bass{0.04, 0.6, {{1, 1, 3}, {2, 0.35, 1.8}, {3, 0.08, 1}}};

} // namespace Compose
