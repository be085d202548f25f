/*
 * Walks the active tree depth first and turns it into a flat list, back to front. Transform, clip
 * and fading pass from parent to child by value, and each object that is kept is recorded in tree
 * order. Beside that record grows a tree of slots, in which a canvas or sorting group may hold its
 * contents as members, so that they sort among themselves and move as one. Flattening the sorted
 * slots gives the result. The vectors of a walk are not cleared, so each walk runs once.
 */
#include "engine/render/drawing_order.h"

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/display.h"
#include "engine/render/graphic.h"
#include "engine/render/pixel_grid.h"
#include "engine/scene/stage.h"

#include <unordered_map>

inline namespace Engine {
namespace {

/// The components of one object that bear on its drawing.
struct Roles {
    const Engine::Canvas* Canvas = nullptr;
    const CanvasGroup* Group = nullptr;
    const ClipRect* Clip = nullptr;
    const SortingGroup* Sorter = nullptr;
    const Graphic* Drawn = nullptr;
};

/// Asks what a component is once for each type: casts that fail would otherwise be most of the cost of a frame. The
/// answers hold for the whole run, so one finder serves every walk on its thread.
class RoleFinder {
public:
    // Where several components could fill one role, the earliest in component order that qualifies
    // wins.
    Roles Of(const SceneObject& object)
    {
        Roles roles;
        for (const auto& owned : object.Components()) {
            const Component& component = *owned;
            // The key is the address of the dynamic type's info. A type that fits no role keeps a
            // null cast, so its failed casts are not repeated either.
            const auto [entry, isNew] = Casts_.try_emplace(&typeid(component));
            if (isNew)
                entry->second = CastFor(component);
            if (entry->second)
                entry->second(component, roles);
        }
        return roles;
    }

private:
    using Cast = void (*)(const Component&, Roles&);

    template <typename T, const T* Roles::*Role>
    static Cast CastTo(const Component& sample)
    {
        if (!dynamic_cast<const T*>(&sample))
            return nullptr;
        // The static cast holds because this function is only used for components of exactly the
        // sample's type, which passed the dynamic cast.
        return [](const Component& component, Roles& roles) {
            // A disabled canvas still matters: it hides its tree.
            if (!(roles.*Role) && (component.IsEnabled() || std::same_as<T, Canvas>))
                roles.*Role = static_cast<const T*>(&component);
        };
    }

    static Cast CastFor(const Component& sample)
    {
        // The first match ends the search, so a component type fills one role at most.
        for (const auto castTo :
             {CastTo<Graphic, &Roles::Drawn>, CastTo<Canvas, &Roles::Canvas>, CastTo<CanvasGroup, &Roles::Group>,
              CastTo<ClipRect, &Roles::Clip>, CastTo<SortingGroup, &Roles::Sorter>}) {
            if (const Cast cast = castTo(sample))
                return cast;
        }
        return nullptr;
    }

    std::unordered_map<const std::type_info*, Cast> Casts_;
};

/// One place in an order: a single object, or a canvas or a sorting group with all that it holds.
struct Slot {
    Sorting Key;
    /// Of its object, in tree order.
    size_t Index = 0;
    // Empty for a single object. A group has at least one member, the slot of its own object, and
    // Flatten tells the two apart by this.
    std::vector<Slot> Members;
};

// The index breaks ties, so equal keys keep tree order though std::sort is not stable: (key 0,
// index 5) goes before (key 1, index 3) but after (key 0, index 3). Slots often arrive sorted,
// hence the check first.
void Sort(std::vector<Slot>& slots)
{
    const auto before = [](const Slot& a, const Slot& b) {
        return std::tie(a.Key, a.Index) < std::tie(b.Key, b.Index);
    };
    if (!std::is_sorted(slots.begin(), slots.end(), before))
        std::sort(slots.begin(), slots.end(), before);
}

// Bounds shrink with each clip, but only a rounded one replaces the rounded rectangle, so a square
// clip inside keeps the outer corners. The radius stops at half the shorter side: 20 at scale 2 in
// a 200 by 60 rectangle gives 30, not 40.
void Narrow(ScreenClip& clip, const PlacedObject& placed, float radius)
{
    const Rect rect = SnapEdges(placed.ToScreen.MapBounds(placed.Object->Place().LocalRect()));
    clip.Bounds = clip.Bounds.Intersection(rect);
    if (radius > 0) {
        clip.Rounded = rect;
        clip.Radius = std::min({radius * LargestScale(placed.ToScreen), rect.width / 2, rect.height / 2});
    }
}

class TreeWalk {
public:
    explicit TreeWalk(Faded faded) : Faded_(faded) {}

    std::vector<PlacedObject> Run()
    {
        const Camera* camera = Camera::Main();
        // With no main camera, world units count as pixels.
        const PlacedObject world{.ToScreen = camera ? camera->WorldToScreen() : Affine{},
                                 .Clip = {.Bounds = Rect::Between({}, Display::Current().Size())}};
        for (SceneObject* root : Stage::Current().Roots())
            Enter(*root, world, {}, Top_);
        Sort(Top_);

        std::vector<PlacedObject> ordered;
        ordered.reserve(InTreeOrder_.size());
        Flatten(Top_, ordered);
        return ordered;
    }

private:
    /// `placed` comes in as what the parent hands down, and `key` as the parent's.
    void Enter(SceneObject& object, PlacedObject placed, Sorting key, std::vector<Slot>& siblings)
    {
        if (!object.IsActiveSelf())
            return;
        const Roles roles = Roles_.Of(object);
        // Must be read before Place, which sets OnCanvas.
        const bool isRootCanvas = roles.Canvas && !placed.OnCanvas;
        Place(object, roles, placed);
        // Returning before the record is made drops the whole subtree, not just this object.
        // Opacity multiplies downwards, so nothing below a product of 0 could show.
        if ((roles.Canvas && !roles.Canvas->IsEnabled()) || (placed.Alpha <= 0 && Faded_ == Faded::Skip))
            return;

        const size_t index = InTreeOrder_.size();
        InTreeOrder_.push_back(placed);
        // Comes after the record, so a clip rectangle cuts its descendants but not its own
        // object's graphic.
        if (roles.Clip)
            Narrow(placed.Clip, placed, roles.Clip->Radius());

        const auto fill = [&](std::vector<Slot>& slots, Sorting inherited) {
            // In the world a graphic brings its own key. On a canvas everything inherits the blank
            // key that gather starts with, which leaves tree order to decide.
            const Sorting own = roles.Drawn && !placed.OnCanvas ? roles.Drawn->GetSorting() : inherited;
            slots.push_back({own, index});
            for (SceneObject* child : object.Children())
                Enter(*child, placed, own, slots);
        };
        const auto gather = [&](Sorting groupKey) {
            // Built as a local because the walk below may push other canvases to the top list and
            // move its elements.
            Slot group{groupKey, index};
            fill(group.Members, {});
            Sort(group.Members);
            return group;
        };
        // A root or overriding canvas leaves any group around it and competes at the top level,
        // though it still inherits clip and opacity from its parents.
        if (isRootCanvas || (roles.Canvas && roles.Canvas->OverridesSorting()))
            Top_.push_back(gather(roles.Canvas->GetSorting()));
        else if (roles.Sorter && !placed.OnCanvas)
            siblings.push_back(gather(roles.Sorter->GetSorting()));
        else
            fill(siblings, key);
    }

    static void Place(SceneObject& object, const Roles& roles, PlacedObject& placed)
    {
        const Placement& place = object.Place();
        placed.Object = &object;
        placed.Drawn = roles.Drawn;
        // A root canvas drops the transform handed down, camera included: its world units are
        // pixels. Its own scale does not clear AtRest.
        if (roles.Canvas && !placed.OnCanvas) {
            placed.OnCanvas = true;
            placed.ToScreen = place.LocalToWorld();
        } else {
            placed.ToScreen = placed.ToScreen * place.LocalToParent();
            placed.AtRest &= place.Scale() == Vec2{1, 1} && place.Squeeze() == 1 && place.Rotation() == Vec3{};
        }
        if (roles.Group) {
            placed.Alpha *= roles.Group->Opacity();
            placed.Interactable &= roles.Group->Interactable;
            placed.BlocksTaps &= roles.Group->BlocksTaps;
        }
    }

    void Flatten(const std::vector<Slot>& slots, std::vector<PlacedObject>& ordered) const
    {
        for (const Slot& slot : slots) {
            // A group's slot adds nothing itself, since its object is already among the members.
            // Each recorded object thus comes out exactly once.
            if (slot.Members.empty())
                ordered.push_back(InTreeOrder_[slot.Index]);
            Flatten(slot.Members, ordered);
        }
    }

    static RoleFinder& Finder()
    {
        thread_local RoleFinder finder;
        return finder;
    }

    Faded Faded_;
    RoleFinder& Roles_ = Finder();
    std::vector<PlacedObject> InTreeOrder_;
    std::vector<Slot> Top_;
};

} // namespace

bool ScreenClip::Contains(Vec2 point) const
{
    if (!Bounds.Contains(point))
        return false;
    if (Radius <= 0)
        return true;
    // Measures how far the point reaches past the straight part of each side. With a 100 by 40
    // rectangle and radius 10, an offset of (48, 18) gives (8, 8), whose length of 11.3 lies
    // outside the corner.
    const Vec2 offset = point - Rounded.Center();
    const Vec2 intoCorner{std::max(0.0f, std::abs(offset.x) - (Rounded.width / 2 - Radius)),
                          std::max(0.0f, std::abs(offset.y) - (Rounded.height / 2 - Radius))};
    return intoCorner.Length() <= Radius;
}

bool PlacedObject::Contains(Vec2 point) const
{
    // The box comes first also because a flattened object's inverse maps every point into its rectangle.
    return VisibleRect().Contains(point) && Clip.Contains(point) &&
           (KeepsAxes(ToScreen) || Object->Place().LocalRect().Contains(ToScreen.Inverse().Map(point)));
}

Rect PlacedObject::VisibleRect() const
{
    return ToScreen.MapBounds(Object->Place().LocalRect()).Intersection(Clip.Bounds);
}

std::vector<PlacedObject> ObjectsInDrawingOrder(Faded faded)
{
    return TreeWalk(faded).Run();
}

} // namespace Engine
