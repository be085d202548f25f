/*
 * Registers two row components and binds the four labels of each by field name. The labels are
 * public, and nothing here writes to them.
 */
#include "legacy/rows/score_items.h"

namespace Brevanto::Sudoku::Legacy {

REGISTER_COMPONENT(ScoreItem);
REGISTER_COMPONENT(CampaignScoreItem);

void ScoreItem::Describe(Fields& fields)
{
    fields("DifficultyText", DifficultyText)("ScoreText", ScoreText)("TimeText", TimeText)("GamesText", GamesText);
}

void CampaignScoreItem::Describe(Fields& fields)
{
    fields("LevelText", LevelText)("ScoreText", ScoreText)("TimeText", TimeText)("DifficultyText", DifficultyText);
}

} // namespace Brevanto::Sudoku::Legacy
