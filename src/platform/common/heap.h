// How the C library's allocator should behave in a program that runs frames.

#pragma once

namespace Platform {

/// Call it before any thread starts.
void TuneHeap();

} // namespace Platform
