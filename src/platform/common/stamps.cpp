/*
 * Renders figures into images, called stamps, and keeps them for reuse. Of turns an item into a
 * key without its whole-pixel position, and Find looks that up in one of two caches or has Render
 * make the stamp, with any shadow under the body. Bands are painted on several threads, so one
 * lock guards the stamps and another the opened pictures. SetScreen comes before Of, which needs
 * the screen's size.
 */
#include "platform/common/stamps.h"

#include "engine/core/log.h"
#include "platform/common/figure_paths.h"
#include "platform/common/pixel_effects.h"
#include "platform/common/qt_bitmap_decoder.h"

namespace Platform {
namespace {

/// What a stamp costs besides its pixels, in pixels.
constexpr qsizetype EntryOverhead = 128;

void Prepare(QPainter& painter, const QTransform& transform)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setTransform(transform);
}

void Tint(QImage& image, const Figure& figure, const QTransform& transform)
{
    if (!figure.Gradient && figure.Tint == Color{})
        return;
    QImage tint = ClearImage(image.size());
    QPainter painter(&tint);
    Prepare(painter, transform);
    // The image's rectangle is taken back into the figure's coordinates, so the brush lies as it
    // does on the figure and still covers every pixel.
    painter.fillRect(transform.inverted().mapRect(QRectF(tint.rect())), BrushOf(figure));
    painter.end();
    Multiply(image, tint);
}

} // namespace

size_t Stamps::Key::Hash(size_t seed) const
{
    const void* content = nullptr;
    if (const auto* text = std::get_if<TextFigure>(&Look.Content))
        content = text->Text.get();
    else if (const auto* sprite = std::get_if<Sprite>(&Look.Content))
        content = sprite->Source().get();
    // Only some fields are hashed. Keys that differ elsewhere may share a hash, and the cache's
    // own comparison tells them apart.
    return qHashMulti(seed, content, Area.width, Transform.Origin.x, Transform.Origin.y, Transform.XAxis.x, Look.Tint.g,
                      Look.FillAmount);
}

void Stamps::SetScreen(const Rect& screen)
{
    Screen_ = screen;
    const auto pixels = static_cast<qsizetype>(screen.width * screen.height);
    // Costs are counted in pixels: a screen of 1920 by 1080 allows 3,110,400 for steady stamps and
    // 1,036,800 for moving ones.
    Steady_.setMaxCost(pixels * 3 / 2);
    Moving_.setMaxCost(pixels / 2);
}

Stamp Stamps::Of(const DrawItem& item)
{
    Rect area = item.Look.PixelBounds(item.ToScreen);
    // This bounds the size of a stamp. Smaller figures stay whole even when partly off the screen,
    // so their stamps still fit as they slide across its edge.
    if (area.width * area.height > Screen_.width * Screen_.height)
        area = area.Intersection(Screen_);
    const QPoint position = ToImage(area, Screen_.height).topLeft();

    const auto& [xAxis, yAxis, origin] = item.ToScreen;
    // The key keeps only the fraction of the origin, so a move by whole pixels finds the same
    // stamp: origins of 10.25 and 11.25 both leave 0.25, and -0.25 leaves 0.75.
    const Vec2 whole{std::floor(origin.x), std::floor(origin.y)};
    const Key key{item.Look, {xAxis, yAxis, origin - whole}, Rect::Between(area.Min() - whole, area.Max() - whole)};
    return {Find(key), position};
}

QImage Stamps::ShadowOf(const Figure& figure)
{
    return Find({.Look = figure, .Area = figure.PixelBounds({}), .ShadowOnly = true});
}

QImage Stamps::Find(const Key& key)
{
    // Turned, scaled or fractionally placed figures can need a new stamp in every frame. A cache
    // of their own keeps them from pushing out the steady ones.
    QCache<Key, QImage>& cache = key.Transform == Affine{} ? Steady_ : Moving_;
    {
        const std::lock_guard lock(Lock_);
        if (const QImage* known = cache.object(key))
            return *known;
    }
    // Rendered outside the lock, so that the other bands go on meanwhile. Two that miss the same stamp at once both
    // render it, to the same pixels.
    // A copy, because an image that was painted on keeps its paint engine, which outweighs most stamps.
    QImage pixels = Render(key).copy();
    const std::lock_guard lock(Lock_);
    // The cache owns the new image and deletes it at once if its cost is above the limit, so the
    // answer is taken from the local one.
    cache.insert(key, new QImage(pixels), qsizetype{pixels.width()} * pixels.height() + EntryOverhead);
    return pixels;
}

QImage Stamps::Render(const Key& key)
{
    const auto& shadow = key.Look.Shadow;
    if (!shadow)
        return RenderBody(key, {});
    QImage image = RenderBody(key, shadow->Offset);
    TurnIntoShadow(image, shadow->Softness, ToQt(shadow->Tint));
    if (!key.ShadowOnly)
        QPainter(&image).drawImage(0, 0, RenderBody(key, {}));
    return image;
}

QImage Stamps::RenderBody(const Key& key, Vec2 offset)
{
    const Figure& figure = key.Look;
    const QTransform transform = ToImage(Affine{.Origin = offset - key.Area.Min()} * key.Transform, key.Area.height);
    QImage image = ClearImage(ToImage(key.Area, 0).size());
    QPainter painter(&image);
    Prepare(painter, transform);

    const auto* sprite = std::get_if<Sprite>(&figure.Content);
    if (sprite)
        PaintPicture(painter, *sprite, figure.Size);
    else
        PaintOutlines(painter, figure);
    // This mode erases by the opacity of what is painted, so the black itself never shows.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(UnfilledPart(figure), Qt::black);
    painter.end();

    if (sprite)
        Tint(image, figure, transform);
    return image;
}

void Stamps::PaintPicture(QPainter& painter, const Sprite& sprite, Vec2 size)
{
    // A picture may not be dropped from its cache, nor one renderer used by two threads, while it is painted.
    const std::lock_guard lock(PicturesLock_);
    Picture& picture = Open(sprite);
    const QSizeF natural = picture.Bitmap.isNull() ? picture.Vector.viewBoxF().size() : picture.Bitmap.size();
    if (natural.isEmpty())
        return;
    // A picture of 200 by 100 in a figure of 100 by 100 is fitted to 100 by 50, with 25 left free
    // above and below.
    const QSizeF fitted = natural.scaled(size.x, size.y, Qt::KeepAspectRatio);
    const QRectF target({(size.x - fitted.width()) / 2, (size.y - fitted.height()) / 2}, fitted);

    painter.save();
    // Figures count y upwards and Qt's pictures count it downwards, so the picture is flipped
    // within the figure's height.
    painter.translate(0, size.y);
    painter.scale(1, -1);
    if (picture.Bitmap.isNull()) {
        picture.Vector.render(&painter, target);
    } else {
        // The painter's own filter looks at four pixels only, which is too few to shrink a picture well.
        const QSize pixels = fitted.toSize().boundedTo(picture.Bitmap.size());
        painter.drawImage(target, picture.Bitmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    painter.restore();
}

Stamps::Picture& Stamps::Open(const Sprite& sprite)
{
    const Sprite::File& file = *sprite.Source();
    if (Picture* known = Pictures_.object(&file))
        return *known;
    auto* picture = new Picture{.Source = sprite};
    // Inserted before loading, so a file that fails is remembered too, and is not loaded and
    // logged again while its entry lasts.
    Pictures_.insert(&file, picture);
    if (!file.IsSvg)
        picture->Bitmap = DecodeBitmap(file.Bytes);
    else if (!picture->Vector.load(QByteArray::fromStdString(file.Bytes)))
        LogFault(file.Name + ".svg: not a valid SVG file");
    return *picture;
}

} // namespace Platform
