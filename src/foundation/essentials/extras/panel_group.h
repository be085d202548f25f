// Panels of which one shows at a time.

#pragma once

#include "engine/scene/scene_object.h"

#include <vector>

namespace Quorrel::Essentials {

class TabGroup;

class PanelGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    /// An index that names no panel hides them all.
    void SetPageIndex(int index);
    void ShowCurrentPanel();

    std::vector<Ref<SceneObject>> panels;
    Ref<TabGroup> tabGroup;
    int panelIndex = 0;

private:
    void OnCreated() override { ShowCurrentPanel(); }
};

} // namespace Quorrel::Essentials
