// The icons that headers, buttons and messages can ask for.

#pragma once

#include "engine/data/enum_names.h"

namespace Brevanto::Sudoku {

enum class Icons {
    Ads,
    Back,
    Best,
    Calendar,
    Clock,
    Close,
    Friends,
    Games,
    Gift,
    Home,
    Light,
    Next,
    Notes,
    Palette,
    Play,
    Rate,
    Restart,
    Scope,
    Settings,
    Shop,
    Stats,
    Submit,
    Trophy,
    Sound,
};
NAME_ENUM(Icons, Ads, Back, Best, Calendar, Clock, Close, Friends, Games, Gift, Home, Light, Next, Notes, Palette, Play,
          Rate, Restart, Scope, Settings, Shop, Stats, Submit, Trophy, Sound)

} // namespace Brevanto::Sudoku
