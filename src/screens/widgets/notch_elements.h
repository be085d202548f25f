// Chooses the dark or the light status bar, by theme and by screen.

#pragma once

#include "foundation/screens/screen_ids.h"
#include "screens/widgets/notch_variant.h"
#include "theming/data/theme.h"

namespace Brevanto::Sudoku::UI {

/// Chooses again whenever a screen gains the focus.
class NotchElements final : public Component {
public:
    /// The theme that calls for the light bar.
    Asset<Theme> DarkTheme;
    Ref<NotchVariant> DarkNotch;
    Ref<NotchVariant> LightNotch;

    void Describe(Fields& fields) override;
    void UpdateNotch(const ScreenID& screen);

private:
    void OnStart() override;
};

} // namespace Brevanto::Sudoku::UI
