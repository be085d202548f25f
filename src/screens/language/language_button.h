// One entry of the list of languages.

#pragma once

#include "engine/render/label.h"
#include "engine/scene/scene_object.h"
#include "screens/widgets/ui_button.h"

#include <string>

namespace Brevanto::Sudoku::UI {

class LanguageButton final : public UIButton {
public:
    /// Each may be missing.
    Ref<Label> Title;
    Ref<SceneObject> SelectedOn;
    Ref<SceneObject> SelectedOff;

    void Describe(Fields& fields) override;

    void Initialize(std::string code, std::string_view title);
    const std::string& Code() const { return Code_; }
    void SelectButton(bool visible);

private:
    std::string Code_;
};

} // namespace Brevanto::Sudoku::UI
