#include "app/bootstrap.h"

#include "app/game_screen_host.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/stage.h"
#include "foundation/analytics/attribution_manager.h"
#include "foundation/analytics/mobile_services_manager.h"
#include "foundation/config/remote_config_manager.h"
#include "foundation/essentials/macros.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localized_text.h"
#include "foundation/screens/ui_manager.h"
#include "game/store/sudoku_store.h"
#include "model/bank/puzzle_provider.h"
#include "model/progress/statistics_manager.h"
#include "model/settings/settings_v1.h"
#include "platform/mobile_services.h"
#include "services/ads/ads_manager.h"
#include "services/audio/audio_manager.h"
#include "services/notifications/local_push_manager.h"
#include "theming/theme_manager.h"

namespace Brevanto::Sudoku {

namespace {

constexpr const char* BootstrapCoroutines = "Boostrap_Coroutines";

} // namespace

REGISTER_COMPONENT(Bootstrap);

void Bootstrap::Describe(Fields& fields)
{
    fields("_LocalizationManager", LocalizationManager_)("_RemoteConfigManager", RemoteConfigManager_);
    fields("_AnalyticsManager", AnalyticsManager_)("_AdsManager", AdsManager_);
    fields("_SocialNetworkManager", SocialNetworkManager_)("_AttributionManager", AttributionManager_);
    fields("_LocalPushManager", LocalPushManager_)("_AudioManager", AudioManager_);
    fields("_AssetBundleManager", AssetBundleManager_)("_UIManager", UIManager_);
    fields("_MobileServicesManager", MobileServicesManager_)("_SudokuStore", SudokuStore_);
    fields("_StatisticsManager", StatisticsManager_)("_ThemeManager", ThemeManager_);
    fields("LoadingBarAnimator", LoadingBarAnimator_)("LoadingScreenAnimator", LoadingScreenAnimator_);
    fields("LoadingScreenDotsAnimation", LoadingScreenDotsAnimation_)("LoadingText", LoadingText_);
}

void Bootstrap::OnCreated()
{
    RunRoutine(StartUpRoutine());
}

Routine Bootstrap::StartUpRoutine()
{
    co_await ShowLoadingScreenRoutine();
    SetLoggingEnabled(false);
    FrameTime::Current().TargetFrameRate = 60;
    co_await CreateServicesRoutine();
    co_await NextFrame{};

    const RoutineHandle launch = RunRoutine(LaunchGameRoutine(), {.Group = BootstrapCoroutines});
    co_await launch;
    Platform::MobileServices::Current().LogEvent(Platform::MobileServices::AppOpenEvent);
}

Routine Bootstrap::ShowLoadingScreenRoutine()
{
    if (!LoadingScreenAnimator_)
        co_return;
    LoadingScreenAnimator_->SetBool(Macros::BOOL_HIDDEN, false);
    LoadingScreenAnimator_->SetTrigger(Macros::TRIGGER_INSTANT);
    if (LoadingBarAnimator_)
        LoadingBarAnimator_->SetFloat(Macros::FLOAT_FILL, 0);
    co_await NextFrame{};
    if (LoadingScreenDotsAnimation_)
        LoadingScreenDotsAnimation_->PlayClip(1);
}

// Each service may rely on all before it. A component is created inside the call that instantiates it, so only the
// dependency check, which the device answers, has to be waited for.
Routine Bootstrap::CreateServicesRoutine()
{
    MobileServicesManager_.Instantiate();
    co_await Until([] { return MobileServicesManager::Status() != MobileServicesManager::STATUS::INITIALIZING; });
    co_await NextFrame{};

    AssetBundleManager_.Instantiate();
    RemoteConfigManager_.Instantiate<RemoteConfigManager>().Initialize();
    LocalizationManager_.Instantiate<LocalizationManager>().ChangeLanguage(SettingsV1::LanguageCode());
    AnalyticsManager_.Instantiate();
    AdsManager_.Instantiate<Quorrel::Ads::AdsManager>().Initialize(SettingsV1::AdCascade(), true, true, true);
    SocialNetworkManager_.Instantiate();
    AttributionManager_.Instantiate<AttributionManager>().Initialize();
    LocalPushManager_.Instantiate<LocalPush::LocalPushManager>().Initialize();
    AudioManager_.Instantiate<Audio::AudioManager>().Initialize();
    StatisticsManager_.Instantiate<StatisticsManager>().Initialize();
    StatisticsManager::LogSession();
    ThemeManager_.Instantiate<ThemeManager>().Initialize();
    SudokuStore_.Instantiate();

    // Behind the splash, so that the first game does not pay for it.
    PuzzleProvider::LoadDatabase();
    Static<GameScreenHost>();
    UIManager_.Instantiate<UI::UIManager>().Initialize();
    // A fault in one screen's template must not keep the game from starting.
    RunGuarded([] { UI::UIManager::Instance().PreloadScreens(); });
}

Routine Bootstrap::LaunchGameRoutine()
{
    Stage::Current().OnSceneLoaded.Connect(*this, &Bootstrap::OnSceneLoaded);
    co_await NextFrame{};
    const RoutineHandle load = Stage::Current().LoadSceneAsync(Macros::GAME_SCENE);
    co_await load;
}

void Bootstrap::OnSceneLoaded(const std::string& scene)
{
    if (scene == Macros::GAME_SCENE)
        RunRoutine(OnLoadGameSceneRoutine());
}

Routine Bootstrap::OnLoadGameSceneRoutine()
{
    SetLocalizedText(LoadingText_, LocalizationKeyEnum::LOADING, FontKeyEnum::NORMAL);
    KillRoutines(BootstrapCoroutines);
    co_await NextFrame{};

    for (float fill = LoadingBarAnimator_->GetFloat(Macros::FLOAT_FILL); fill < 1;) {
        fill += 0.1f;
        LoadingBarAnimator_->SetFloat(Macros::FLOAT_FILL, fill);
        co_await NextFrame{};
    }
    if (LoadingScreenAnimator_)
        LoadingScreenAnimator_->SetBool(Macros::BOOL_HIDDEN, true);
    co_await NextFrame{};
    co_await NextFrame{};
    SudokuStore::Instance()->OnBootstrapLoaded();
}

} // namespace Brevanto::Sudoku
