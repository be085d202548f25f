// Figures as ready pixels. Copying a stamp is quick, and gives the same pixels whichever part of it is repainted.

#pragma once

#include "engine/render/draw_list.h"

#include <QCache>
#include <QImage>
#include <QSvgRenderer>

#include <mutex>

namespace Platform {

struct Stamp {
    QImage Pixels;
    /// Of its top left corner, in the screen's image.
    QPoint Position;
};

/// Bands of one picture are painted on several threads at once, which share the caches.
class Stamps {
public:
    /// Also sizes the caches, which hold a few screens' worth of pixels.
    void SetScreen(const Rect& screen);

    /// At full opacity and unclipped.
    Stamp Of(const DrawItem& item);
    /// The figure's shadow alone, filling the figure's bounds.
    QImage ShadowOf(const Figure& figure);

private:
    /// A figure within one pixel of the origin, and the area of it that is kept.
    struct Key {
        Figure Look;
        Affine Transform;
        Rect Area;
        bool ShadowOnly = false;

        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed) { return key.Hash(seed); }
        size_t Hash(size_t seed) const;
    };

    struct Picture {
        /// Keeps the address that it is cached by from being used again.
        Sprite Source;
        QSvgRenderer Vector;
        QImage Bitmap;
    };

    QImage Find(const Key& key);
    QImage Render(const Key& key);
    QImage RenderBody(const Key& key, Vec2 offset);
    void PaintPicture(QPainter& painter, const Sprite& sprite, Vec2 size);
    Picture& Open(const Sprite& sprite);

    /// Over the caches of stamps; a stamp is rendered outside it.
    std::mutex Lock_;
    std::mutex PicturesLock_;
    Rect Screen_;
    QCache<Key, QImage> Steady_;
    /// What is being scaled or turned differs in every frame. Kept apart, it cannot push the rest out.
    QCache<Key, QImage> Moving_;
    QCache<const void*, Picture> Pictures_{32};
};

} // namespace Platform
