/*
 * Answers the screen stack by forwarding to singletons and the scene. The theme and the camera
 * have an empty answer while the theme manager or the game scene does not exist, so callers must
 * expect none.
 */
#include "app/game_screen_host.h"

#include "game/scene/game_scene_elements.h"
#include "game/store/sudoku_store.h"
#include "theming/theme_manager.h"
#include "theming/theme_updater.h"

namespace Brevanto::Sudoku {

Quorrel::Essentials::Flux::IStore* GameScreenHost::Store()
{
    return SudokuStore::Instance();
}

std::optional<std::string> GameScreenHost::CurrentTheme()
{
    if (!ThemeManager::Instantiated())
        return std::nullopt;
    return ThemeManager::ThemesData().CurrentTheme;
}

std::vector<Ref<Component>> GameScreenHost::FindThemeRoots(SceneObject& object)
{
    const std::vector<Themes::ThemeUpdater*> roots = object.GetAllInChildren<Themes::ThemeUpdater>();
    return {roots.begin(), roots.end()};
}

void GameScreenHost::ApplyTheme(Component& root)
{
    // The cast throws std::bad_cast for any other component, so pass only roots that
    // FindThemeRoots returned.
    ThemeManager::Instance().ApplyThemeToThemeUpdater(&dynamic_cast<Themes::ThemeUpdater&>(root));
}

Camera* GameScreenHost::SceneCamera()
{
    const GameSceneElements* scene = GameSceneElements::Existing();
    return scene ? scene->GetMainCamera() : nullptr;
}

} // namespace Brevanto::Sudoku
