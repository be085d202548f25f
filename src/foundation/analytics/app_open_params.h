// What a push message asks the app to do as it opens.

#pragma once

#include <cstdint>

namespace Brevanto::Sudoku {

enum class AppOpenType : int32_t { Share, Offer, Navigate };

struct AppOpenParams {
    AppOpenType Type = AppOpenType::Share;
    /// The hints on offer, or the target: 2 is the daily game, 3 the random game.
    int32_t Value = 0;

    bool operator==(const AppOpenParams&) const = default;
};

} // namespace Brevanto::Sudoku
