// When the game asks for a rating: once in its lifetime, after enough wins.

#pragma once

namespace Brevanto::Sudoku::AppRaterHelper {

/// `value` is the number of random games won; `testing` waives the rule.
bool ShouldShowAppRater(int value, bool gameWon, bool testing);

/// Queues the rate-us screen, which from then on never opens unasked.
void ShowAppRater();

/// Answers whether it showed.
bool TryShowAppRater(int value, bool won, bool testing);

void OnStoreOpen();

} // namespace Brevanto::Sudoku::AppRaterHelper
