// How the panels reach the store.

#pragma once

#include "model/events/menu_events.h"

namespace Brevanto::Sudoku::Legacy {

using Quorrel::Essentials::Flux::EventAs;

inline void Dispatch(const IFluxEvent& event)
{
    SKDispatcher::Instance().Dispatch(event);
}

} // namespace Brevanto::Sudoku::Legacy
