// The popup for a lost game.

#pragma once

#include "engine/render/label.h"
#include "engine/scene/scene_object.h"

namespace Brevanto::Sudoku::Legacy {

class DefeatView final : public Component {
public:
    void Describe(Fields& fields) override;
    bool OnCall(std::string_view name, std::string_view argument) override;

    void ShowDefeat();
    /// Only hides the popup.
    void SecondChance() { Object().SetActive(false); }
    void Restart();
    void Close();

private:
    Ref<SceneObject> SecondChanceButton_;
    Ref<Label> DefeatDescLabel_;
};

} // namespace Brevanto::Sudoku::Legacy
