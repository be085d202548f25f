// The driver's requests, as docs/driver.md lists them.

#pragma once

#include "app/driver/scripted_run.h"
#include "engine/data/json.h"

#include <string_view>

namespace Brevanto::Sudoku::Driver {

/// Carries out one line of JSON. Whatever goes wrong is in the answer.
Json Answer(ScriptedRun& run, std::string_view line);

} // namespace Brevanto::Sudoku::Driver
