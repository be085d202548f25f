// The rule for the offers that come now and then at the start of a game: a mission, and extra hints.

#pragma once

namespace Brevanto::Sudoku {

struct ControlVariable;

/// Answers whether the offer is due. A yes starts the wait for the next one.
bool TakeOfferIfDue(ControlVariable& offer);

} // namespace Brevanto::Sudoku
