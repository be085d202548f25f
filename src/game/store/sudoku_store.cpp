// The store's set-up, and its ties to the device and the services.

#include "game/store/sudoku_store.h"

#include "engine/assets/asset.h"
#include "engine/data/strings.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/attribution_manager.h"
#include "foundation/analytics/mobile_services_manager.h"
#include "foundation/config/remote_config_manager.h"
#include "foundation/essentials/behaviour_ext.h"
#include "foundation/essentials/native_tools.h"
#include "foundation/localization/localization_manager.h"
#include "model/events/sk_dispatcher.h"
#include "model/progress/statistics_manager.h"
#include "model/settings/settings_v1.h"
#include "platform/device_info.h"
#include "platform/reachability.h"
#include "platform/settings.h"
#include "services/ads/ads_manager.h"
#include "services/backend/game_services_tracker.h"

namespace Brevanto::Sudoku {

using Analytics::AnalyticsManager;

REGISTER_COMPONENT(SudokuStore);

Quorrel::Essentials::Flux::IDispatcher& SudokuStore::Dispatcher() const
{
    return SKDispatcher::Instance();
}

// No manager is selected until a game has been chosen, so callers outside a running game must
// expect null.
std::shared_ptr<SudokuPuzzle> SudokuStore::CurrentPuzzle() const
{
    return CurrentPuzzleManager_ ? CurrentPuzzleManager_->SudokuPuzzle() : nullptr;
}

// The order matters: records are loaded first, then the first set-up fills them, then the language
// and the remote values are applied, and only then are the starting hints paid.
void SudokuStore::Initialize()
{
    BaseSceneStore::Initialize();

    ConfigData_ = ConfigData::Load(ConfigData::FileName);
    SettingsData_ = SettingsData::Load(SettingsData::FileName);
    HintData_ = HintData::Load(HintData::FileName);
    Quorrel::GameServices::GameServicesTracker::Initialize(
        NativeTools::GetLanguageCode(), NativeTools::GetUDIDCode(), Platform::DeviceInfo::ProductName,
        Platform::DeviceInfo::Current().AppVersion(), Platform::Settings::Current().Text("games_api_origin"));
    // The managers are constructed from SettingsData_, so they come after it has been loaded.
    RandomPuzzleManager_.emplace(SettingsData_);
    DailyPuzzleManager_.emplace(SettingsData_);

    // Lost statistics also count as a first session. That must not cost a player their settings and language.
    const StatsData& stats = StatisticsManager::StatsData();
    // The flag is part of the saved configuration and is set by the first copy of the remote
    // values. It must be read before OnRemoteConfigUpdated runs below, which would set it and hide
    // a first set-up.
    FirstSetUp_ = stats.IsFirstSession() && !ConfigData_.HasAppliedBoardAnimationRC;
    MobileServicesManager& mobileServices = MobileServicesManager::Instance();
    if (FirstSetUp_) {
        ConfigData_.Initialize();
        SettingsData_.Initialize();
        mobileServices.SetUserPropertyTimestamp();
        SetupInitLanguage();
    }
    mobileServices.AskForPermissions();
    mobileServices.SetupMessaging();
    // Applies the language just chosen by SetupInitLanguage on a first set-up, or the saved one
    // otherwise.
    ChangeLanguage(ConfigData_.CurrentLanguage);
    // Equality, not a minimum, so that later sessions do not log it again.
    if (stats.TotalSessions == 10)
        AnalyticsManager::Instance().Log10Sessions();

    ListenToServices();
    // Called directly, so that the values are in place without waiting for the signal. The payment
    // below takes its amount from them.
    OnRemoteConfigUpdated();

    if (FirstSetUp_) {
        // The amount has been raised to at least 0 by the copy above.
        HintData_.AddHints(ConfigData_.StartingHints);
        // Otherwise a run that is killed would count as the first again, and pay again.
        StatisticsManager::Instance().SaveData();
        Save();
    }
}

void SudokuStore::ListenToServices()
{
    // Late, so that the language of the set-up is not announced as a change.
    const auto listenToLanguage = [this] {
        LocalizationManager::Instance()->RegisterCallback(*this, [this] { OnLanguageChanged(); });
    };
    BehaviourExt::DelayedInvoke(*this, listenToLanguage, 0.5f);
    Quorrel::Ads::AdsManager::Instance().OnUserLVTChanged.Connect(*this, &SudokuStore::OnUserLVTChanged);
    RemoteConfigManager::OnRemoteConfigUpdated().Connect(*this, &SudokuStore::OnRemoteConfigUpdated);
}

// Reduces the device's language to the four used here: en, es, pt and pt-br. "pt-PT" is lowered to
// "pt-pt" and becomes "pt"; "fr" becomes "en".
void SudokuStore::SetupInitLanguage()
{
    const std::string code = AsciiLower(NativeTools::GetLanguageCode());
    if (code == "pt" && NativeTools::GetCountryCode() == "br")
        ConfigData_.CurrentLanguage = "pt-br";
    else if (code == "es" || code == "pt" || code == "pt-br")
        ConfigData_.CurrentLanguage = code;
    else
        ConfigData_.CurrentLanguage = code == "pt-pt" ? "pt" : "en";
}

// Taken by value because Initialize passes CurrentLanguage itself. Moving a reference to that
// string back into it could lose the text.
void SudokuStore::ChangeLanguage(std::string code)
{
    LocalizationManager::Instance()->ChangeLanguage(code);
    ConfigData_.CurrentLanguage = std::move(code);
}

// The manager has already switched, so its code is read back into the records. The event comes
// last, so that listeners find the new language there.
void SudokuStore::OnLanguageChanged()
{
    ConfigData_.CurrentLanguage = LocalizationManager::Instance()->CurrentLanguageCode();
    SettingsV1::SetLanguageCode(ConfigData_.CurrentLanguage);
    EmitChanges(LanguageChangedEvent{});
}

// Only a verified connection counts. An unknown state is treated as none, and ReportPuzzle then
// sends no score.
bool SudokuStore::HasInternet() const
{
    return Platform::Reachability::Current().Status() == Platform::ReachabilityStatus::NetVerified;
}

void SudokuStore::OnConnectionStatusChanged()
{
    AnalyticsManager::Instance().LogConnectionStatus(HasInternet());
}

// The user property takes the LVT value, while the analytics event and the revenue report take the
// single amount with its currency. A missing network is logged as an empty text.
void SudokuStore::OnUserLVTChanged(const Quorrel::Ads::UserLVTChangedData& args)
{
    MobileServicesManager::Instance().SetUserPropertyLTV(args.LVT);
    AnalyticsManager::Instance().LogLTV(args.ammount, args.currency, args.precisionInt, args.adUnit,
                                        args.network.value_or(""));
    AttributionManager::Instance().LogRevenue(args.ammount, args.currency,
                                              Platform::Settings::Current().Text("ad_revenue_source"));
}

// Covers the configuration and the settings only. Hints and statistics are not written here, which
// is why Initialize saves the statistics separately.
void SudokuStore::Save()
{
    ConfigData_.Save();
    SettingsData_.Save();
}

// The system may end a paused app without another call, so this can be the last chance to save.
void SudokuStore::OnPauseChanged(bool paused)
{
    if (paused)
        Save();
}

void SudokuStore::OnFocusChanged(bool focused)
{
    if (focused)
        return;
    Save();
    // A loss of focus while a review was requested is taken as the prompt appearing. Outside that
    // time the flag keeps its value.
    ShownNativeAppRater_ |= WillTryToShowAppRater_;
}

void SudokuStore::OnLowMemory()
{
    UnloadUnusedAssets();
}

// The default covers the easy level as well as any value without a case of its own.
LocalizationKeyEnum SudokuStore::GetDifficultyKey(GameDifficulty difficulty)
{
    switch (difficulty) {
    case GameDifficulty::VeryEasy: return LocalizationKeyEnum::VERY_EASY;
    case GameDifficulty::Medium: return LocalizationKeyEnum::MEDIUM;
    case GameDifficulty::Hard: return LocalizationKeyEnum::HARD;
    case GameDifficulty::VeryHard: return LocalizationKeyEnum::VERY_HARD;
    case GameDifficulty::GrandMaster: return LocalizationKeyEnum::GRAND_MASTER;
    default: return LocalizationKeyEnum::EASY;
    }
}

// Builds the key's name from the number, so 3 looks up "MONTH_3". A number without a matching key
// falls back to the first month.
LocalizationKeyEnum SudokuStore::GetMonthKey(int month)
{
    return ParseEnum<LocalizationKeyEnum>("MONTH_" + std::to_string(month)).value_or(LocalizationKeyEnum::MONTH_1);
}

} // namespace Brevanto::Sudoku
