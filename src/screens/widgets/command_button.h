// One of the game screen's four commands.

#pragma once

#include "engine/render/label.h"
#include "foundation/localization/keys.h"
#include "screens/widgets/ui_button.h"

namespace Brevanto::Sudoku::UI {

enum class CommandType { Undo, Erase, Notes, Hints };
NAME_ENUM(CommandType, Undo, Erase, Notes, Hints)

class CommandButton final : public UIButton {
public:
    UI::CommandType CommandType = UI::CommandType::Undo;
    Ref<Label> LabelText;
    /// Its two looks, for the note mode and for whether hints are left. These and the count may be missing.
    Ref<SceneObject> LabelOn;
    Ref<SceneObject> LabelOff;
    Ref<Label> HintCount;

    void Describe(Fields& fields) override;

    void Initialize(LocalizationKeyEnum key);
    void OnLanguageChanged() override;

    /// Whether its kind has two looks.
    bool ShowLabel() const { return CommandType == UI::CommandType::Notes || CommandType == UI::CommandType::Hints; }
    void SetLabel(bool on);
    void SetHintCount(int count);

private:
    LocalizationKeyEnum LabelKey_ = LocalizationKeyEnum::None;
};

} // namespace Brevanto::Sudoku::UI
