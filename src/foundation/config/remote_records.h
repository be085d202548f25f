// The records behind the remote keys whose values are JSON. Field names are the JSON member names.

#pragma once

#include "engine/data/fields.h"

#include <cstdint>
#include <string>

/// What a player must have reached before a feature applies.
struct RC_AvailabilityConditions {
    /// Lifetime sessions.
    int32_t session = 0;
    /// Lifetime wins for notifications; finished games for the mission and extra-hint offers.
    int32_t wins = 0;

    // The quoted names tie the JSON members to the fields, so they have to match the remote text
    // letter for letter, here and in the records below. Renaming a member means changing the
    // built-in default text as well.
    void Describe(Fields& fields) { fields("session", session)("wins", wins); }
};

// A record that was never read does not ask on startup, whereas the built-in text for `r_IDFA`
// switches asking on.
struct RC_IDFA {
    bool ask_on_startup = false;
    RC_AvailabilityConditions availability_conditions;

    void Describe(Fields& fields)
    {
        fields("ask_on_startup", ask_on_startup)("availability_conditions", availability_conditions);
    }
};

// The initial values differ from the built-in text for this key, which sets `Board_Animations` to
// 1; a record gets that only by being read.
struct RC_GameDefaultSettings {
    bool Numbers_On_Top = false;
    /// 0 is no extra animations, 1 normal speed, 2 fast.
    int32_t Board_Animations = 0;

    void Describe(Fields& fields) { fields("Numbers_On_Top", Numbers_On_Top)("Board_Animations", Board_Animations); }
};

// These initial values agree with the built-in text for `r_default_settings`, so the two should be
// changed together.
struct RC_DefaultSettings {
    bool Quick_Mark = true;
    bool Autocomplete = true;
    bool Animated_Highlights = true;

    void Describe(Fields& fields)
    {
        fields("Quick_Mark", Quick_Mark)("Autocomplete", Autocomplete)("Animated_Highlights", Animated_Highlights);
    }
};

/// One notification template.
struct RC_LocalPushBase {
    bool is_available = false;
    int32_t type = 0;
    // The built-in texts use 3600, one hour, for game progress and 5400, an hour and a half, for
    // daily progress.
    int32_t time_before_sending_in_seconds = 0;
    RC_AvailabilityConditions availability_conditions;
    // A key for the wording, not the wording itself. The two built-in templates have different
    // title keys but share one text key.
    std::string title_key;
    std::string text_key;

    void Describe(Fields& fields)
    {
        fields("is_available", is_available)("type", type);
        fields("time_before_sending_in_seconds", time_before_sending_in_seconds);
        fields("availability_conditions", availability_conditions)("title_key", title_key)("text_key", text_key);
    }
};

// The set of templates is fixed by these fields. Another one needs a field, an entry in `Describe`
// and a member in the built-in text for `r_local_push`.
struct RC_LocalPush {
    RC_LocalPushBase game_progress;
    RC_LocalPushBase daily_progress;

    void Describe(Fields& fields) { fields("game_progress", game_progress)("daily_progress", daily_progress); }
};

// Everything is off or zero until the record is read. The built-in text makes missions available
// from 2 finished games, with 1 hint for each completed mission.
struct RC_Missions {
    bool is_available = false;
    RC_AvailabilityConditions availability_conditions;
    int32_t hints_per_completed_mission = 0;
    int32_t show_interval = 0;
    // The built-in text gives this and the time-limit odds 50 each.
    int32_t no_error_mission_odds = 0;
    int32_t time_limit_mission_odds = 0;
    bool use_close_button = false;

    void Describe(Fields& fields)
    {
        fields("is_available", is_available)("availability_conditions", availability_conditions);
        fields("hints_per_completed_mission", hints_per_completed_mission)("show_interval", show_interval);
        fields("no_error_mission_odds", no_error_mission_odds)("time_limit_mission_odds", time_limit_mission_odds);
        fields("use_close_button", use_close_button);
    }
};

// Unread, this record offers nothing. The built-in text switches the offer on with 3 hints and a
// `show_interval` of 20.
struct RC_ExtraHints {
    bool is_available = false;
    RC_AvailabilityConditions availability_conditions;
    int32_t hints_offered = 0;
    int32_t show_interval = 0;

    void Describe(Fields& fields)
    {
        fields("is_available", is_available)("availability_conditions", availability_conditions);
        fields("hints_offered", hints_offered)("show_interval", show_interval);
    }
};
