/*
 * Creates the game's services one after another during start-up. Describe ties each template to
 * its authored field, and CreateRoutine instantiates them, initialising some on the way. The
 * routine suspends only near its start, for the dependency check and one frame more; the rest runs
 * in one stretch.
 */
#include "app/service_templates.h"

#include "app/game_screen_host.h"
#include "engine/core/statics.h"
#include "foundation/analytics/attribution_manager.h"
#include "foundation/analytics/mobile_services_manager.h"
#include "foundation/config/remote_config_manager.h"
#include "foundation/localization/localization_manager.h"
#include "model/bank/puzzle_provider.h"
#include "model/progress/statistics_manager.h"
#include "model/settings/settings_v1.h"
#include "services/ads/ads_manager.h"
#include "services/audio/audio_manager.h"
#include "services/notifications/local_push_manager.h"
#include "theming/theme_manager.h"

namespace Brevanto::Sudoku {

// The strings are the names used in the authored record, so a change here needs the same change in
// the content. Their order has no effect on start-up, which follows CreateRoutine.
void ServiceTemplates::Describe(Fields& fields)
{
    fields("_LocalizationManager", LocalizationManager_)("_RemoteConfigManager", RemoteConfigManager_);
    fields("_AnalyticsManager", AnalyticsManager_)("_AdsManager", AdsManager_);
    fields("_SocialNetworkManager", SocialNetworkManager_)("_AttributionManager", AttributionManager_);
    fields("_LocalPushManager", LocalPushManager_)("_AudioManager", AudioManager_);
    fields("_AssetBundleManager", AssetBundleManager_)("_UIManager", UIManager_);
    fields("_MobileServicesManager", MobileServicesManager_)("_SudokuStore", SudokuStore_);
    fields("_StatisticsManager", StatisticsManager_)("_ThemeManager", ThemeManager_);
}

// Each service may rely on all before it. A component is created inside the call that instantiates it, so only the
// dependency check, which the device answers, has to be waited for.
Routine ServiceTemplates::CreateRoutine() const
{
    MobileServicesManager_.Instantiate();
    // Any status other than INITIALIZING ends the wait, whatever the outcome of the check.
    co_await Until([] { return MobileServicesManager::Status() != MobileServicesManager::STATUS::INITIALIZING; });
    co_await NextFrame{};

    // From here on the routine has been resumed and still reads this object's templates, so the
    // object must outlive it.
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
    // Has to follow the instantiation and initialisation of the statistics manager.
    StatisticsManager::LogSession();
    ThemeManager_.Instantiate<ThemeManager>().Initialize();
    SudokuStore_.Instantiate();

    // Behind the splash, so that the first game does not pay for it.
    PuzzleProvider::LoadDatabase();
    // Goes ahead of the UI manager, so that the host is in place before the screen stack is
    // created.
    Static<GameScreenHost>();
    UIManager_.Instantiate();
}

} // namespace Brevanto::Sudoku
