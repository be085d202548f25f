// The services that start-up creates, and the order in which it does.

#pragma once

#include "engine/assets/template.h"

namespace Brevanto::Sudoku {

/// Authored once, as resources/services.
class ServiceTemplates {
public:
    void Describe(Fields& fields);

    /// The screen stack comes last and is not initialised: until its owner does that, it ignores every request.
    Routine CreateRoutine() const;

private:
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
};

} // namespace Brevanto::Sudoku
