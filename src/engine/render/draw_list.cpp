/*
 * Turns the scene's visible graphics into a list of items in screen pixels, ordered back to front.
 * BuildDrawList walks the objects from the front and gives each to an ItemMaker, which settles
 * colours, then outline and shadow, then content and place, and drops whatever would not show.
 * Sizes are multiplied by the object's scale up front, so an item's transform carries only what is
 * left: position, turn and any uneven stretch.
 */
#include "engine/render/draw_list.h"

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/pixel_grid.h"
#include "engine/scene/placement.h"

inline namespace Engine {
namespace {

/// Less than this changes no pixel.
constexpr float FaintestOpacity = 1.0f / 512;

TextGradient Tinted(const TextGradient& corners, Color top, Color bottom)
{
    return {corners.TopLeft * top, corners.TopRight * top, corners.BottomLeft * bottom, corners.BottomRight * bottom};
}

bool IsWholeSquare(const Mesh& mesh)
{
    // The unit square centred on zero fills its object's rectangle, so it needs no mesh of its
    // own.
    const auto isCorner = [](Vec2 point) { return std::abs(point.x) == 0.5f && std::abs(point.y) == 0.5f; };
    return mesh.Points.size() == 4 && std::ranges::all_of(mesh.Points, isCorner);
}

/// Turns one object's graphic into an item.
class ItemMaker {
public:
    // `placed` must have a graphic, and must outlive the maker, which keeps references to both.
    explicit ItemMaker(const PlacedObject& placed)
        : Placed_(placed), Graphic_(*placed.Drawn), Scale_(LargestScale(placed.ToScreen)),
          Steady_(placed.AtRest && IsUpright(placed.ToScreen)), Item_{.Source = placed.Drawn, .Clip = placed.Clip}
    {
    }

    // Call it once for each maker, as the item is moved out at the end.
    std::optional<DrawItem> Make()
    {
        const auto* label = dynamic_cast<const TextGraphic*>(&Graphic_);
        SetColors(label ? label->ActiveGradient() : nullptr);
        // Written as a negation so that a NaN scale is refused too; later steps divide by the
        // scale.
        if (Item_.Opacity < FaintestOpacity || !(Scale_ > 0) || !std::isfinite(Scale_))
            return std::nullopt;
        if (const Asset<Material>& material = Graphic_.GetMaterial())
            SetFinish(*material);
        if (!(label ? SetText(*label) : SetShape()))
            return std::nullopt;
        // Bounds come last because they depend on the content, size and transform set above. An
        // item wholly outside its clip is dropped.
        Item_.Bounds = Item_.Look.PixelBounds(Item_.ToScreen).Intersection(Item_.Clip.Bounds);
        return Item_.Bounds.width > 0 && Item_.Bounds.height > 0 ? std::optional(std::move(Item_)) : std::nullopt;
    }

private:
    void SetColors(const TextGradient* gradient)
    {
        const Color own = Graphic_.GetColor();
        // The graphic's own alpha goes into the opacity, so it is taken out of the colour here
        // lest it count twice.
        const Color top = own.WithAlpha(1) * Graphic_.MaterialColor("_Color").value_or(Color{}) *
                          Graphic_.MaterialColor("_Texture_Color").value_or(Color{});
        const Asset<Material>& material = Graphic_.GetMaterial();
        const Color bottom = material && material->GradientTo ? own.WithAlpha(1) * *material->GradientTo : top;
        Item_.Opacity = Placed_.Alpha * own.a;
        if (gradient || bottom != top) {
            Item_.Look.Gradient = Tinted(gradient ? *gradient : TextGradient{}, top, bottom);
        } else {
            Item_.Look.Tint = top.WithAlpha(1);
            // With a single tint, the material's alpha moves into the opacity as well, where
            // Covers can see it. Group alpha 0.5, own alpha 0.5 and material alpha 0.5 give 0.125.
            // In a gradient, alpha stays with the corners.
            Item_.Opacity *= top.a;
        }
        Item_.Opacity = std::min(Item_.Opacity, 1.0f);
    }

    void SetFinish(const Material& material)
    {
        if (material.OutlineWidth > 0 && material.OutlineColor.a > 0)
            Item_.Look.Outline = {material.OutlineColor, LineWidth(material.OutlineWidth)};
        if (material.ShadowColor.a > 0) {
            const Vec2 offset = material.ShadowOffset * Scale_;
            // The offset is rounded to whole pixels. A blur of 4 units at scale 2 is stored as 4.
            Item_.Look.Shadow = {material.ShadowColor,
                                 {std::round(offset.x), std::round(offset.y)},
                                 static_cast<int>(std::lround(std::max(0.0f, material.ShadowBlur) * Scale_ / 2))};
        }
    }

    bool SetText(const TextGraphic& label)
    {
        if (label.Text().empty())
            return false;
        const auto& [text, emSize] = label.CurrentSetting();
        Item_.Look.Content = TextFigure{text, emSize * Scale_};
        PlaceAt(label.TextOrigin());
        // Something steady is upright, so its transform can shrink to a whole-pixel shift.
        if (Steady_)
            Item_.ToScreen = {.Origin = {SnapToPixel(Item_.ToScreen.Origin.x), SnapToPixel(Item_.ToScreen.Origin.y)}};
        return !Item_.Look.Box().IsEmpty();
    }

    bool SetShape()
    {
        // SetImage may shorten this box, so it has to run before the box is tested and placed.
        Rect box = Graphic_.Place().LocalRect();
        if (const auto* image = dynamic_cast<const SpriteGraphic*>(&Graphic_))
            SetImage(*image, box);
        else if (const auto* flat = dynamic_cast<const MeshRenderer*>(&Graphic_))
            SetMesh(flat->GetMesh());
        if (box.IsEmpty() || Item_.Look.FillAmount <= 0)
            return false;

        // An unturned plain box is snapped even while it moves or scales. The snapped rectangle is
        // already in pixels, so the transform is only a shift.
        if (Steady_ || (Item_.Look.IsPlainBox() && KeepsAxes(Placed_.ToScreen))) {
            const Rect exact = Placed_.ToScreen.MapBounds(box);
            const Rect snapped = MustKeepShape(exact) ? SnapKeepingSize(exact) : SnapEdges(exact);
            Item_.ToScreen = {.Origin = snapped.Min()};
            Item_.Look.Size = snapped.Size();
        } else {
            PlaceAt(box.Min());
            Item_.Look.Size = box.Size() * Scale_;
        }
        return true;
    }

    void SetImage(const SpriteGraphic& image, Rect& box)
    {
        Figure& look = Item_.Look;
        // Radius and border are turned into pixels here, like the size.
        if (image.GetSprite())
            look.Content = image.GetSprite();
        else
            look.Content = BoxFigure{image.Radius() * Scale_, image.Corners(), LineWidth(image.Border())};
        if (image.Fill() == FillMode::None || image.FillAmount() >= 1)
            return;

        // Sprites, bordered boxes and radial fills keep their full box and are cut by the fill
        // amount. A plain bar 200 wide at 0.25 becomes 50 wide, with its left or bottom edge in
        // place.
        if (image.GetSprite() || image.Border() > 0 || image.Fill() == FillMode::Radial) {
            look.Fill = image.Fill();
            look.FillAmount = image.FillAmount();
        } else {
            // A bar is shortened rather than cut, which keeps its end round.
            (image.Fill() == FillMode::Horizontal ? box.width : box.height) *= image.FillAmount();
        }
    }

    void SetMesh(const Asset<Mesh>& mesh)
    {
        // A whole square, or no mesh, leaves the content at its default.
        if (mesh && !IsWholeSquare(*mesh))
            Item_.Look.Content = mesh;
    }

    /// Pictures and discs, which a pixel more on one side would distort.
    bool MustKeepShape(const Rect& pixels) const
    {
        const auto* box = std::get_if<BoxFigure>(&Item_.Look.Content);
        // A box counts as a disc when its diameter comes within a pixel of its longer side: radius
        // 8 in 16 by 16 does, radius 4 in 10 by 10 does not.
        return !box || 2 * box->Radius + 1 >= std::max(pixels.width, pixels.height);
    }

    void PlaceAt(Vec2 localOrigin)
    {
        const Affine& toScreen = Placed_.ToScreen;
        // Sizes already include the scale, so the axes are divided by it; otherwise it would apply
        // twice.
        Item_.ToScreen = {toScreen.XAxis / Scale_, toScreen.YAxis / Scale_, toScreen.Map(localOrigin)};
    }

    float LineWidth(float units) const
    {
        // A thin line on a steady object stays visible: 0.3 pixels become 1, while 0 stays 0.
        return Steady_ && units > 0 ? std::max(1.0f, SnapToPixel(units * Scale_)) : units * Scale_;
    }

    const PlacedObject& Placed_;
    const Graphic& Graphic_;
    const float Scale_;
    /// It keeps to whole pixels. What is being scaled or turned does not, or it would shimmer.
    const bool Steady_;
    DrawItem Item_;
};

} // namespace

bool DrawItem::Covers(const Rect& area) const
{
    // Bounds are already cut to the clip, so a clip smaller than the area fails the last test. A
    // rounded clip fails as its corners let through what lies behind.
    return Opacity >= 1 && Clip.Radius <= 0 && Look.IsPlainBox() && KeepsAxes(ToScreen) &&
           Bounds.Intersection(area) == area;
}

DrawList BuildDrawList()
{
    const Camera* camera = Camera::Main();
    DrawList list{Rect::Between({}, Display::Current().Size()), camera ? camera->Background() : Color{}};

    // Front to back, to stop at a screen that hides the rest.
    const std::vector<PlacedObject> objects = ObjectsInDrawingOrder(Faded::Skip);
    // This is an upper limit, as some graphics yield no item.
    list.Items.reserve(std::ranges::count_if(objects, &PlacedObject::Drawn));
    for (auto placed = objects.rbegin(); placed != objects.rend(); ++placed) {
        if (!placed->Drawn || placed->Clip.Bounds.IsEmpty())
            continue;
        if (std::optional<DrawItem> item = ItemMaker(*placed).Make()) {
            // The covering item is kept and the walk ends, so nothing behind it is made. With A, B
            // and C from back to front and B covering, the list holds C, B and is then reversed to
            // B, C.
            if (list.Items.emplace_back(std::move(*item)).Covers(list.Screen))
                break;
        }
    }
    std::ranges::reverse(list.Items);
    return list;
}

} // namespace Engine
