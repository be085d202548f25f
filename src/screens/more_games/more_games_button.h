// One entry of the list of other games.

#pragma once

#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"

#include <functional>
#include <string>

namespace Brevanto::Sudoku::UI {

/// A template may leave any part out.
class MoreGamesButton final : public Component {
public:
    void Describe(Fields& fields) override { fields("_Button", Button_)("_Pattern", Pattern_)("_Label", Label_); }

    void Initialize(Sprite icon, std::string text, std::function<void()> onClick);

private:
    Ref<Button> Button_;
    Ref<Image> Pattern_;
    Ref<Label> Label_;
};

} // namespace Brevanto::Sudoku::UI
