/*
 * Decides whether an offer may appear, from the games and sessions in the statistics, and records
 * the showing in the offer itself.
 */
#include "game/store/offers.h"

#include "model/progress/statistics_manager.h"
#include "model/saturating.h"
#include "model/settings/config_data.h"

namespace Brevanto::Sudoku {

bool TakeOfferIfDue(ControlVariable& offer)
{
    const StatsData& stats = StatisticsManager::StatsData();
    // Shown at game 10 with an interval of 5, the offer waits until game 15. A GamesWhenShown of 0
    // skips the wait.
    const bool tooSoon =
        offer.GamesWhenShown > 0 && stats.TotalGames < SaturatingAdd(offer.GamesWhenShown, offer.ShowInterval);
    const bool tooNew = stats.TotalSessions < offer.AvailabilityConditions.session ||
                        stats.TotalGames < offer.AvailabilityConditions.wins;
    if (!offer.Available || tooSoon || tooNew)
        return false;
    offer.GamesWhenShown = stats.TotalGames;
    return true;
}

} // namespace Brevanto::Sudoku
