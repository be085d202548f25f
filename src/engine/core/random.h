// The run's source of chance. The host seeds it, so that the same seed and input give the same game.

#pragma once

#include "engine/core/service.h"

#include <cstdint>

inline namespace Engine {

class Chance final : public Service<Chance> {
public:
    explicit Chance(uint64_t seed) : State_(seed) {}

    uint64_t Next();

private:
    uint64_t State_;
};

/// From `min` up to but not including `max`; `min` when the range is empty.
int RandomRange(int min, int max);
float RandomRange(float min, float max);

} // namespace Engine
