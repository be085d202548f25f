// A stereo recording that notes are added to.

#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace Compose {

inline constexpr int SampleRate = 44'100;

constexpr size_t FramesIn(double seconds)
{
    return static_cast<size_t>(seconds * SampleRate);
}

class Track {
public:
    /// A loop is a circle: whatever rings past its end is heard at its start, so it has no seam.
    enum class Shape { Loop, Once };

    Track(Shape shape, double seconds);

    /// `pan` runs from -1 (left) to 1 (right).
    void Add(const std::vector<float>& sound, double startSeconds, float gain, float pan);

    /// Sets the recording in a soft hall. `amount` is the level of the hall against the direct sound.
    void AddHall(float amount);

    /// Writes FLAC, scaled so that the loudest sample is `peak` (1 is full scale). Throws when it cannot.
    void Save(const std::filesystem::path& file, float peak) const;

private:
    Shape Shape_;
    std::vector<float> Left_;
    std::vector<float> Right_;
};

} // namespace Compose
