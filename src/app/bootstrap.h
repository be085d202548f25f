// Start-up: brings the services up in order behind a splash, loads the game scene and hands over to the store.

#pragma once

#include "app/service_templates.h"
#include "engine/assets/asset.h"
#include "engine/motion/animator.h"
#include "engine/render/label.h"
#include "foundation/essentials/animation_helper.h"

namespace Brevanto::Sudoku {

class Bootstrap final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    Routine StartUpRoutine();
    Routine ShowLoadingScreenRoutine();
    Routine LaunchGameRoutine();
    void OnSceneLoaded(const std::string& scene);
    Routine OnLoadGameSceneRoutine();

    Asset<ServiceTemplates> Services_;
    Ref<Animator> LoadingBarAnimator_;
    Ref<Animator> LoadingScreenAnimator_;
    Ref<Quorrel::AnimationHelper> LoadingScreenDotsAnimation_;
    Ref<Label> LoadingText_;
};

} // namespace Brevanto::Sudoku
