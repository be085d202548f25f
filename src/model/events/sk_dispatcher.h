// The game's one dispatcher: every event reaches the store through it.

#pragma once

#include "foundation/essentials/flux/base_dispatcher.h"

namespace Brevanto::Sudoku {

class SKDispatcher final : public Quorrel::Essentials::Flux::BaseDispatcher<SKDispatcher> {};

} // namespace Brevanto::Sudoku
