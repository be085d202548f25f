// The authored form of a reminder, which remote configuration switches on and adjusts.

#pragma once

#include "engine/data/fields.h"
#include "foundation/config/remote_records.h"

#include <string>

namespace Brevanto::LocalPush {

/// A member's name is its notification's identifier, so the spelling stays.
enum class LOCAL_PUSH_TYPE { OTHER, DAILY, GAME_PROGESS, DAILY_PROGESS };
NAME_ENUM(LOCAL_PUSH_TYPE, OTHER, DAILY, GAME_PROGESS, DAILY_PROGESS)

enum class LOCAL_PUSH_LAYOUT { JUST_TEXT, LARGE_ICON, BANNER };
NAME_ENUM(LOCAL_PUSH_LAYOUT, JUST_TEXT, LARGE_ICON, BANNER)

struct LocalPushTemplate {
    bool isAvailable = false;
    LOCAL_PUSH_TYPE type = LOCAL_PUSH_TYPE::OTHER;
    std::string titleKey;
    std::string subtitleKey;
    /// Fires at the next midnight instead of after `delay`.
    bool sendAtEndDay = false;
    /// Seconds.
    float delay = 60;
    LOCAL_PUSH_LAYOUT layout = LOCAL_PUSH_LAYOUT::JUST_TEXT;
    std::string large_icon_filename;
    std::string banner_filename;
    RC_AvailabilityConditions availability_conditions;

    void Describe(Fields& fields)
    {
        fields("isAvailable", isAvailable)("type", type)("titleKey", titleKey)("subtitleKey", subtitleKey);
        fields("sendAtEndDay", sendAtEndDay)("delay", delay)("layout", layout);
        fields("large_icon_filename", large_icon_filename)("banner_filename", banner_filename);
        fields("availability_conditions", availability_conditions);
    }
};

} // namespace Brevanto::LocalPush
