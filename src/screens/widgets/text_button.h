// A button with a title, and perhaps a subtitle and a cost.

#pragma once

#include "engine/render/label.h"
#include "foundation/localization/keys.h"
#include "screens/widgets/ui_button.h"

#include <string>
#include <vector>

namespace Brevanto::Sudoku::UI {

class TextButton : public UIButton {
public:
    /// Each may be missing.
    Ref<Label> Title;
    Ref<Label> Subtitle;
    Ref<Label> Cost;

    void Describe(Fields& fields) override;

    void Initialize(LocalizationKeyEnum key, FontKeyEnum font);
    /// The subtitle takes the first of `args`; with none it keeps the one that it had. With the key `None`, or an
    /// empty cost, that label stays as it is.
    void Initialize(LocalizationKeyEnum titleKey, FontKeyEnum titleFont, LocalizationKeyEnum subtitleKey,
                    FontKeyEnum subtitleFont, std::string cost = {}, const std::vector<std::string>& args = {});

    void SetInteractable(bool enabled) { Button->SetInteractable(enabled); }
    void OnLanguageChanged() override;

private:
    LocalizationKeyEnum TitleKey_ = LocalizationKeyEnum::None;
    LocalizationKeyEnum SubtitleKey_ = LocalizationKeyEnum::None;
    std::string Cost_;
    std::string SubtitleArg_;
    FontKeyEnum TitleFont_ = FontKeyEnum::NORMAL;
    FontKeyEnum SubtitleFont_ = FontKeyEnum::NORMAL;
};

} // namespace Brevanto::Sudoku::UI
