// Ties the screen stack to the store, the themes and the game scene, which lie in layers above it.

#pragma once

#include "foundation/screens/screen_host.h"

namespace Brevanto::Sudoku {

class GameScreenHost final : public UI::ScreenHost {
public:
    Quorrel::Essentials::Flux::IStore* Store() override;
    std::optional<std::string> CurrentTheme() override;
    std::vector<Ref<Component>> FindThemeRoots(SceneObject& object) override;
    void ApplyTheme(Component& root) override;
    Camera* SceneCamera() override;
};

} // namespace Brevanto::Sudoku
