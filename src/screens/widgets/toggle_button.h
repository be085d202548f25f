// A switch with two captions.

#pragma once

#include "engine/render/label.h"
#include "foundation/localization/keys.h"
#include "screens/widgets/ui_button.h"

#include <string>

namespace Brevanto::Sudoku::UI {

/// The switch is drawn by the float "State" of the animator on the object of its `Button`: 0 is on and 1 is off.
class ToggleButton final : public UIButton {
public:
    Ref<Label> LabelMainText;
    Ref<Label> LabelSecondaryText;

    void Describe(Fields& fields) override;

    void Initialize(LocalizationKeyEnum mainKey, LocalizationKeyEnum secondaryKey, bool state, float transitionTime,
                    FontKeyEnum mainFont, FontKeyEnum secondaryFont);
    void InitializeLiteral(std::string mainText, std::string secondaryText, bool state, float transitionTime);
    void OnLanguageChanged() override;

    bool IsOn() const { return State_ == 0; }
    /// Does nothing while the switch is not active in the hierarchy.
    void SetToggle(bool state, float transitionTime, bool instant = false);

private:
    int State_ = 0;
    LocalizationKeyEnum MainTextKey_ = LocalizationKeyEnum::None;
    LocalizationKeyEnum SecondaryTextKey_ = LocalizationKeyEnum::None;
    FontKeyEnum MainFontKey_ = FontKeyEnum::NORMAL;
    FontKeyEnum SecondaryFontKey_ = FontKeyEnum::NORMAL;
};

} // namespace Brevanto::Sudoku::UI
