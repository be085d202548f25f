// The older panels that show what the player has achieved.

#pragma once

#include "legacy/menus/menu_panel.h"
#include "legacy/statistics/cups_shelf.h"
#include "legacy/widgets/tab_button.h"

namespace Brevanto::Sudoku::Legacy {

// Passes each newly gained monthly cup on to its renderer, by the date in the event. The cups of
// the days are opened by an event, so this panel doesn't need to know who shows them.
class CupsMenu final : public MenuPanel {
public:
    void Describe(Fields& fields) override { MenuPanel::Describe(fields("_CupsRenderer", CupsRenderer_)); }
    bool OnCall(std::string_view name, std::string_view argument) override;
    void Refresh(const IFluxEvent* event) override;

    void OpenDailyCups() { Dispatch(OpenDailyCupsEvent{}); }

private:
    Ref<DailyCupsRenderer> CupsRenderer_;
};

// Returns to its daily tab whenever a move begins.
class StatisticsMenu final : public MenuPanel {
public:
    // The own field is described first, and the call's result is handed on so that the base can
    // add its fields to the same set.
    void Describe(Fields& fields) override { MenuPanel::Describe(fields("_DailyTabButton", DailyTabButton_)); }
    bool OnCall(std::string_view name, std::string_view argument) override;
    void Refresh(const IFluxEvent* event) override;

    void OpenDailyCups() { Dispatch(OpenDailyCupsEvent{}); }

private:
    Ref<TabButton> DailyTabButton_;
};

} // namespace Brevanto::Sudoku::Legacy
