// A readout of the display's size and of how it is held, for a developer.

#pragma once

#include "engine/render/label.h"

namespace Brevanto::Sudoku::UI {

class OrientationTester final : public Component {
public:
    Ref<Label> Resolution;
    /// The device's.
    Ref<Label> DOrientation;
    /// The screen's.
    Ref<Label> SOrientation;

    void Describe(Fields& fields) override;

private:
    void OnFrame() override;
};

} // namespace Brevanto::Sudoku::UI
