// The start of the game, the same in a window and under the driver.

#pragma once

#include <string>

namespace Brevanto::Sudoku {

inline constexpr const char* FirstScene = "Bootstrap";

/// Wires the layers together and loads `scene`, unless that is empty. The host has made a device and a `Runtime`.
/// Throws when the scene cannot be loaded.
void StartApp(const std::string& scene = FirstScene);

} // namespace Brevanto::Sudoku
