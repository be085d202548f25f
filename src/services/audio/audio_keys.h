// The sounds that code asks for. Each value is the `ID` of a profile in content/audio/profiles.xml.

#pragma once

#include "engine/data/enum_names.h"

#include <cstdint>

namespace Brevanto::Audio {

enum class MusicKeysEnum : int32_t {
    None = 0,
    GameProfile = -426399191,
    HomeProfile = 1543807057,
    VictoryProfile = -1300001487,
};
NAME_ENUM(MusicKeysEnum, None, GameProfile, HomeProfile, VictoryProfile)

enum class SFXKeysEnum : int32_t {
    None = 0,
    ClickGeneric = 1966582024,
    ClickNegative = -1902842522,
    ClickPositive = -367061905,
};
NAME_ENUM(SFXKeysEnum, None, ClickGeneric, ClickNegative, ClickPositive)

} // namespace Brevanto::Audio
