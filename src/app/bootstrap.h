// Start-up: brings the services up in order behind a splash, loads the game scene and hands over to the store.

#pragma once

#include "engine/assets/template.h"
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
    Routine CreateServicesRoutine();
    Routine LaunchGameRoutine();
    void OnSceneLoaded(const std::string& scene);
    Routine OnLoadGameSceneRoutine();

    Template LocalizationManager_;
    Template RemoteConfigManager_;
    Template AnalyticsManager_;
    Template AdsManager_;
    Template SocialNetworkManager_;
    Template AttributionManager_;
    Template LocalPushManager_;
    Template AudioManager_;
    Template AssetBundleManager_;
    Template UIManager_;
    Template MobileServicesManager_;
    Template SudokuStore_;
    Template StatisticsManager_;
    Template ThemeManager_;
    Ref<Animator> LoadingBarAnimator_;
    Ref<Animator> LoadingScreenAnimator_;
    Ref<Quorrel::AnimationHelper> LoadingScreenDotsAnimation_;
    Ref<Label> LoadingText_;
};

} // namespace Brevanto::Sudoku
