// A tab that shows its content, and stands taller, while it is selected.

#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/toggle.h"

namespace Brevanto::Sudoku::Legacy {

/// Its object also has a `Toggle` and a `LayoutItem`.
class TabButton final : public Component {
public:
    void Describe(Fields& fields) override { fields("_ContentRoot", ContentRoot_); }

    void Init();
    void SetActive(bool isActive);
    void OnToggleChanged(bool isActive);

private:
    void OnCreated() override;

    Ref<SceneObject> ContentRoot_;
    Ref<Toggle> Button_;
    Ref<LayoutItem> LayoutElement_;
};

} // namespace Brevanto::Sudoku::Legacy
