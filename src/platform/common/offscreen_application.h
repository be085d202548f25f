// Qt's application object for a process with no window.

#pragma once

namespace Platform {

/// Makes one unless the process has one. It lasts as long as the process, because Qt cannot start twice.
void EnsureOffscreenApplication();

} // namespace Platform
