// The game scene's shared pieces: its camera, its two backgrounds and the icon tables.

#pragma once

#include "engine/motion/animator.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "foundation/essentials/animation_helper.h"
#include "foundation/essentials/manager.h"
#include "foundation/essentials/udictionary.h"
#include "foundation/screens/icons.h"
#include "model/puzzle/puzzle_enums.h"

#include <string_view>
#include <vector>

namespace Brevanto::Themes {
class ThemeUpdater;
}

namespace Brevanto::Sudoku {

class GameSceneElements final : public Manager<GameSceneElements> {
public:
    template <typename Key>
    using Sprites = Quorrel::Essentials::UDictionary<Key, Sprite>;

    void Describe(Fields& fields) override;

    const Sprites<GameDifficulty>& DifficultyIconMainOptions() const { return DifficultyIconMainOptions_; }
    const Sprites<GameDifficulty>& DifficultyIconShadowOptions() const { return DifficultyIconShadowOptions_; }
    const Sprites<Icons>& IconsMainOptions() const { return IconsMainOptions_; }
    const Sprites<Icons>& IconsShadowOptions() const { return IconsShadowOptions_; }

    Camera* GetMainCamera() const { return MainCamera_.Get(); }
    void ControlCameraBool(std::string_view name, bool value);

    /// Switches between the home look and the game look.
    void ControlBackground(bool homeScreen);
    /// Lets a clip of the game background play out first.
    void ControlGameBackgroundIfNoAnim(bool on);
    void FinishGameBackground() { PlayBackgroundClip(0); }
    void RestartGameBackground() { PlayBackgroundClip(1); }

    /// Themes the scene's own objects; inactive ones keep their look.
    void RefreshThemes();

private:
    Quorrel::AnimationHelper* GameBackgroundAnimation() const;
    void PlayBackgroundClip(int index);

    Ref<Camera> MainCamera_;
    Ref<Animator> GameCamera_;
    Ref<SceneObject> HomeBackground_;
    Ref<SceneObject> GameBackground_;
    Sprites<GameDifficulty> DifficultyIconMainOptions_;
    Sprites<GameDifficulty> DifficultyIconShadowOptions_;
    Sprites<Icons> IconsMainOptions_;
    Sprites<Icons> IconsShadowOptions_;
    std::vector<Ref<Themes::ThemeUpdater>> ThemeUpdater_;
    RoutineHandle PendingBackgroundChange_;
};

} // namespace Brevanto::Sudoku
