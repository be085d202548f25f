// What a message screen shows.

#pragma once

#include "foundation/localization/keys.h"
#include "foundation/screens/icons.h"

#include <functional>
#include <string>
#include <vector>

namespace Brevanto::Sudoku::UI {

enum class MessageLayoutOptions {
    OverwriteGame,
    GameOver,
    NoHintsAd,
    GameOverAd,
    NoHints,
    ContinueDaily,
    GenericConfirm,
    ExtraHints,
};
// Lists the same enumerators in the same order as the enumeration; keep the two in step.
NAME_ENUM(MessageLayoutOptions, OverwriteGame, GameOver, NoHintsAd, GameOverAd, NoHints, ContinueDaily, GenericConfirm,
          ExtraHints)

struct MessageButton {
    // Calling an empty `std::function` throws `std::bad_function_call`, so a button left without a
    // callback has to be tested before the call.
    std::function<void()> Callback = {};
    LocalizationKeyEnum TitleKey = LocalizationKeyEnum::None;
    LocalizationKeyEnum SubttitleKey = LocalizationKeyEnum::None;
    // Independent of `SubttitleKey`: setting the key alone leaves this false.
    bool HasSubtitle = false;
    /// For the places of the subtitle.
    std::vector<std::string> Args = {};
};

struct MessageData {
    MessageLayoutOptions Layout = MessageLayoutOptions::OverwriteGame;
    LocalizationKeyEnum TitleKey = LocalizationKeyEnum::None;
    LocalizationKeyEnum SubtitleKey = LocalizationKeyEnum::None;
    LocalizationKeyEnum MessageKey = LocalizationKeyEnum::None;
    std::vector<std::string> MessageArgs = {};
    // `Icons` has no empty member, so a message that sets no icon still carries `Ads`.
    Icons IconKey = Icons::Ads;
    bool ShowCloseButton = false;
    /// In the order in which the layout's buttons are filled.
    std::vector<MessageButton> Buttons = {};
};

} // namespace Brevanto::Sudoku::UI
