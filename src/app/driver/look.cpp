/*
 * Reports what can be seen and tapped, by walking the placed objects in drawing order from back to
 * front. Both CanBeSeen and LookAtObjects forget what they have found so far whenever an opaque
 * full-size sheet comes up, because it covers everything drawn before it. Tappability is decided
 * separately, by asking a hit test what would receive a tap.
 */
#include "app/driver/look.h"

#include "app/driver/window_space.h"
#include "engine/input/hit_test.h"
#include "engine/render/display.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "foundation/screens/ui_manager.h"

namespace Brevanto::Sudoku::Driver {

namespace {

Rect ScreenRect(const PlacedObject& placed)
{
    return placed.ToScreen.MapBounds(placed.Object->Place().LocalRect());
}

/// Whether it is an opaque sheet over the whole display.
bool HidesAllBehind(const PlacedObject& placed)
{
    const auto* sheet = dynamic_cast<const SpriteGraphic*>(placed.Drawn);
    // Less than one pixel may stay uncovered, to allow for rounding. On a 540x960 display a sheet
    // of 539.5x960 still hides all, but one of 539x960 does not.
    const Vec2 uncovered = Display::Current().Size() - placed.VisibleRect().Size();
    return sheet && !sheet->GetSprite() && sheet->GetColor().a * placed.Alpha >= 1 && uncovered.Length() < 1;
}

const TextGraphic* ShownText(const PlacedObject& placed)
{
    const auto* label = dynamic_cast<const TextGraphic*>(placed.Drawn);
    return label && !label->Text().empty() && label->GetColor().a > 0 ? label : nullptr;
}

/// A blocker is there to stop taps, not to be tapped.
bool AnswersTaps(const SceneObject& object)
{
    // Judged component by component: a blocker does not count as a target itself, but another
    // running handler on the same object still does.
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return AsRunning<PointerHandler>(*component) && !AsRunning<TapBlocker>(*component);
    });
}

bool IsSwitchedOn(const SceneObject& object)
{
    const Control* control = object.Get<Control>();
    // An object without a Control has no switch, so its handler alone is enough.
    return AnswersTaps(object) && (!control || control->AcceptsInput());
}

/// A label counts as part of the button that it is on.
bool IsTappable(const PlacedObject& placed, const HitTest& hits)
{
    // Only the centre is tried, so a button whose middle is covered is not tappable even if its
    // edges are free.
    const SceneObject* receiver = hits.ReceiverAt(ScreenRect(placed).Center());
    return receiver && receiver == NearestWith<PointerHandler>(placed.Object) && IsSwitchedOn(*receiver);
}

} // namespace

Json LookAtScreens()
{
    Json::List names;
    for (const UI::UIManager* manager : Stage::Current().FindAll<UI::UIManager>()) {
        for (const Ref<UI::UIScreen>& screen : manager->Stack()) {
            // Empty references on the stack are skipped.
            if (screen)
                names.emplace_back(screen->TemplateName());
        }
    }
    return names;
}

bool CanBeSeen(const SceneObject& root)
{
    bool seen = false;
    for (const PlacedObject& placed : ObjectsInDrawingOrder(Faded::Skip)) {
        // Reset before the sheet itself is looked at, so a root that contains the sheet counts as
        // seen again.
        if (HidesAllBehind(placed))
            seen = false;
        // Climbs from the drawn object through its parents, so any descendant of the root will do.
        // Once one is found, the climb is skipped until another sheet resets the result.
        for (const SceneObject* part = placed.Object; part && !seen; part = part->Parent())
            seen = part == &root;
    }
    return seen;
}

Json LookAtObjects()
{
    // Built once and shared by all the objects, so the answers agree with each other.
    const HitTest hits;
    Json::List objects;
    for (const PlacedObject& placed : ObjectsInDrawingOrder(Faded::Skip)) {
        // Drops the objects behind the sheet but not the sheet, which may be a target and is
        // judged below.
        if (HidesAllBehind(placed))
            objects.clear();
        const TextGraphic* label = ShownText(placed);
        const bool isTarget = AnswersTaps(*placed.Object) || HasRunning<DragHandler>(*placed.Object);
        if ((!label && !isTarget) || placed.VisibleRect().IsEmpty())
            continue;
        // "tappable" and "control" can differ. A label on a live button has no handler of its own,
        // so it is tappable but no control; a button under a popup is the reverse. The rect is the
        // object's whole one, even where part of it is cut off.
        objects.push_back(Json::Object({{"path", placed.Object->Path()},
                                        {"rect", ToWindow(ScreenRect(placed))},
                                        {"text", label ? label->PlainText() : ""},
                                        {"tappable", IsTappable(placed, hits)},
                                        {"control", IsSwitchedOn(*placed.Object)},
                                        {"overflow", label && label->Overflows()},
                                        {"missing_glyph", label && label->LacksGlyphs()}}));
    }
    return objects;
}

} // namespace Brevanto::Sudoku::Driver
