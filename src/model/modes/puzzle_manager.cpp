/*
 * Forgives a mistake after a defeat, copies the limit settings into the current puzzle, and cuts a
 * block of bytes into puzzle records whose length depends on two flags.
 */
#include "model/modes/puzzle_manager.h"

#include "model/settings/settings_data.h"

#include <algorithm>

namespace Brevanto::Sudoku {
namespace {

size_t RecordLength(bool isCampaign, bool isToSave)
{
    constexpr size_t CampaignLength = 82;
    constexpr size_t SavedLength = 89;
    // The campaign flag wins: with it set, `isToSave` makes no difference.
    if (isCampaign)
        return CampaignLength;
    return isToSave ? SavedLength : CellCount;
}

} // namespace

void PuzzleManager::OnDefeatReset()
{
    if (!Puzzle_)
        return;
    Puzzle_->Mission = PuzzleMission::None;
    Puzzle_->ProgressState = PuzzleProgressState::Playing;
    // A board that is full and wrong can be lost again and again without a new mistake.
    Puzzle_->Errors = std::max(Puzzle_->Errors - 1, 0);
}

std::span<const uint8_t> PuzzleManager::LoadPuzzle(size_t index, std::span<const uint8_t> asset, bool isCampaign,
                                                   bool isToSave)
{
    const size_t length = RecordLength(isCampaign, isToSave);
    // Dividing avoids an overflow in `index * length`. An index equal to the quotient passes, to
    // reach a short tail: 200 bytes of campaign records give 200 / 82 = 2, so index 2 starts at
    // 164 and yields 36 bytes, while index 3 yields none.
    if (index > asset.size() / length)
        return {};
    const auto rest = asset.subspan(index * length);
    return rest.first(std::min(length, rest.size()));
}

size_t PuzzleManager::GetNumPuzzles(std::span<const uint8_t> asset, bool isCampaign, bool isToSave)
{
    // Counts whole records only, so a short tail that `LoadPuzzle` would still return is left out.
    return asset.size() / RecordLength(isCampaign, isToSave);
}

// Needs a current puzzle: the pointer is not checked, so callers set `Puzzle_` first.
void PuzzleManager::TakeLimitSettings()
{
    Puzzle_->MaxErrors = Settings_.ErrorLimitCount;
    Puzzle_->MistakeLimit = Settings_.ErrorLimitToggle;
}

} // namespace Brevanto::Sudoku
