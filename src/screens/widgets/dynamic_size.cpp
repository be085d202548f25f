/*
 * Adds up the sizes of the listed objects along the axes that the mode selects, adds a fixed
 * extra, and writes the sum to its own size offset. A listed object of the same kind recomputes
 * itself first, so one call settles the whole tree from the bottom up.
 */
#include "screens/widgets/dynamic_size.h"

#include "engine/routines/scheduler.h"
#include "foundation/localization/localization_manager.h"

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(DynamicSize);

namespace {

constexpr float AdjustDelay = 0.1f;

} // namespace

void DynamicSize::Describe(Fields& fields)
{
    fields("AdjustMode", AdjustMode)("RunLate", RunLate)("AdjustBasedOnObjects", AdjustBasedOnObjects);
    fields("ExtraHeight", ExtraHeight)("ExtraWidth", ExtraWidth);
}

void DynamicSize::AdjustRect()
{
    // An empty list leaves the size as it is, instead of shrinking it to the extra alone.
    if (AdjustBasedOnObjects.empty())
        return;
    if (ShowExtraHeight())
        AdjustAxis(1, ExtraHeight);
    if (ShowExtraWidth())
        AdjustAxis(0, ExtraWidth);
}

void DynamicSize::AdjustRectDelayed()
{
    const auto adjust = [this] { AdjustRect(); };
    CallDelayed(*this, AdjustDelay, adjust, RunLate ? Segment::Late : Segment::Frame);
}

void DynamicSize::OnStart()
{
    if (LocalizationManager::HasInstance())
        LocalizationManager::Instance()->RegisterCallback(*this, [this] { AdjustRect(); });
}

void DynamicSize::AdjustAxis(int axis, int extra)
{
    float total = 0;
    for (const Ref<SceneObject>& object : AdjustBasedOnObjects) {
        DynamicSize* nested = object->Get<DynamicSize>();
        // This must come before its `Size_` is read below. The lists must form no loop, or the
        // calls would never end.
        if (nested)
            nested->AdjustRect();
        total += nested ? nested->Size_[axis] : object->Place().SizeOffset()[axis];
    }
    // Objects 40 and 60 high with an `ExtraHeight` of 10 make 110.
    Size_[axis] = total + static_cast<float>(extra);

    Vec2 offset = Place().SizeOffset();
    offset[axis] = Size_[axis];
    Place().SetSizeOffset(offset);
}

} // namespace Brevanto::Sudoku::UI
