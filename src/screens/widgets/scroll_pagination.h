// One dot of a page indicator.

#pragma once

#include "engine/render/sprite.h"

namespace Brevanto::Sudoku::UI {

/// Follows the toggle on its object. Until that first changes, both images stay as they were authored.
class ScrollPagination final : public Component {
public:
    Ref<Image> ON;
    Ref<Image> OFF;

    void Describe(Fields& fields) override { fields("ON", ON)("OFF", OFF); }
    void OnValueChanged(bool toggled);

private:
    void OnCreated() override;
};

} // namespace Brevanto::Sudoku::UI
