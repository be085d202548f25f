#include "app/app.h"

#include "engine/core/statics.h"
#include "engine/runtime.h"
#include "engine/scene/stage.h"
#include "platform/storage.h"

namespace Brevanto::Sudoku {

namespace {

/// Owns the connections that last as long as the run.
struct Wiring : Referable {};

} // namespace

void StartApp(const std::string& scene)
{
    Runtime::Current().OnSuspended.Connect(Static<Wiring>(), [] { Platform::Storage::Current().Flush(); });
    if (!scene.empty())
        Stage::Current().LoadScene(scene);
}

} // namespace Brevanto::Sudoku
