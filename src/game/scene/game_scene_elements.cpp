/*
 * Switches the scene between its home and game backgrounds, drives the camera's animator and
 * themes the scene's objects. The home background changes at once, but the game background waits
 * for a clip that is still playing. That wait is held in one handle, so at most one change is
 * pending. Absent backgrounds or animators are skipped without an error.
 */
#include "game/scene/game_scene_elements.h"

#include "engine/scene/scene_object.h"
#include "foundation/essentials/macros.h"
#include "foundation/essentials/ui_routines.h"
#include "theming/theme_manager.h"
#include "theming/theme_updater.h"

namespace Brevanto::Sudoku {

REGISTER_COMPONENT(GameSceneElements);

void GameSceneElements::Describe(Fields& fields)
{
    fields("MainCamera", MainCamera_)("GameCamera", GameCamera_);
    fields("HomeBackground", HomeBackground_)("GameBackground", GameBackground_);
    fields("_DifficultyIconMainOptions", DifficultyIconMainOptions_);
    fields("_DifficultyIconShadowOptions", DifficultyIconShadowOptions_);
    fields("_IconsMainOptions", IconsMainOptions_)("_IconsShadowOptions", IconsShadowOptions_);
    fields("_ThemeUpdater", ThemeUpdater_);
}

void GameSceneElements::ControlCameraBool(std::string_view name, bool value)
{
    if (GameCamera_)
        GameCamera_->SetBool(name, value);
}

void GameSceneElements::ControlBackground(bool homeScreen)
{
    // The selection flag is cleared only on the way into a game; going home leaves the camera's
    // flags as they are.
    if (!homeScreen)
        ControlCameraBool(Macros::BOOL_SELECTION, false);
    if (HomeBackground_)
        HomeBackground_->SetActive(homeScreen);
    ControlGameBackgroundIfNoAnim(!homeScreen);
}

void GameSceneElements::ControlGameBackgroundIfNoAnim(bool on)
{
    // Holds its own copies of the reference and the flag, since it may run long after this call
    // has returned.
    const auto change = [background = GameBackground_, on] {
        if (background)
            background->SetActive(on);
    };
    // Drops an earlier change that still waits. Otherwise a hide queued on going home could run
    // after a quick return to the game and switch the background off again.
    PendingBackgroundChange_.Kill();
    Quorrel::AnimationHelper* animation = GameBackgroundAnimation();
    if (animation && animation->IsCurrentClipPlaying())
        PendingBackgroundChange_ = Utilities::WaitForAnimation(animation, change);
    else
        change();
}

// Looks at the first child only, so the animated object has to stay at index 0. Callers must allow
// for null.
Quorrel::AnimationHelper* GameSceneElements::GameBackgroundAnimation() const
{
    return GameBackground_ && GameBackground_->ChildCount() > 0
               ? GameBackground_->Child(0).Get<Quorrel::AnimationHelper>()
               : nullptr;
}

void GameSceneElements::PlayBackgroundClip(int index)
{
    if (Quorrel::AnimationHelper* animation = GameBackgroundAnimation())
        animation->PlayClip(index);
}

void GameSceneElements::RefreshThemes()
{
    for (const Ref<Themes::ThemeUpdater>& root : ThemeUpdater_) {
        if (root && root->Object().IsActiveInHierarchy())
            ThemeManager::Instance().ApplyThemeToThemeUpdater(root.Get());
    }
}

} // namespace Brevanto::Sudoku
