/*
 * Small components that each act once, on creation or at the start, and then keep no state.
 */
#include "screens/widgets/housekeeping.h"

#include "engine/render/display.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(DestroyOnPlay);
REGISTER_COMPONENT(DeferredLayoutRebuild);
REGISTER_COMPONENT(BatcherFix);

void DestroyOnPlay::OnCreated()
{
    Object().Destroy();
}

void DeferredLayoutRebuild::OnStart()
{
    const auto rebuild = [this] { RebuildLayout(Object()); };
    // The delay is zero, but the segment puts the rebuild at the end of the frame, after the work
    // that comes earlier in it.
    CallDelayed(*this, 0, rebuild, Segment::EndOfFrame);
}

void BatcherFix::OnStart()
{
    Display::Current().BatchesMaterials = true;
}

} // namespace Brevanto::Sudoku::UI
