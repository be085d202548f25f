/*
 * Works on the raw bytes of 32-bit images to tint them and to make shadows. A shadow starts from
 * the image's alpha alone, copied into an array of floats. That array is blurred down its columns,
 * transposed, blurred again and transposed back, so one column blur serves both directions. The
 * result then becomes the alpha of a single colour.
 */
#include "platform/common/pixel_effects.h"

#include <span>
#include <vector>

namespace Platform {
namespace {

// At 32 bits a pixel the rows have no padding, so the whole image is one run. `bits` also detaches
// the image from any copies that share its data.
std::span<QRgb> PixelsOf(QImage& image)
{
    return {reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb)};
}

/// Makes each value the mean of those up to `radius` rows above and below it.
void BlurColumns(std::vector<float>& values, int width, int radius)
{
    const int height = static_cast<int>(values.size()) / width;
    const float share = 1.0f / static_cast<float>(2 * radius + 1);
    std::vector<float> blurred(values.size());
    std::vector<float> sums(width);
    const auto addRow = [&](int row, float weight) {
        if (row < 0 || row >= height)
            return;
        for (int x = 0; x < width; ++x)
            sums[x] += weight * values[row * width + x];
    };
    // `sums` is a sliding window: each step adds the row that enters and takes away the one that
    // leaves. With a radius of 2, rows -2 and -1 only gather rows 0 and 1, and row 0 then adds row
    // 2. Rows outside the image count as zero while the share stays a fifth, so values fade at the
    // edges.
    for (int row = -radius; row < height; ++row) {
        addRow(row + radius, share);
        addRow(row - radius - 1, -share);
        if (row >= 0)
            std::ranges::copy(sums, blurred.begin() + row * width);
    }
    values = std::move(blurred);
}

std::vector<float> Transposed(const std::vector<float>& values, int width)
{
    const int height = static_cast<int>(values.size()) / width;
    std::vector<float> turned(values.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            turned[x * height + y] = values[y * width + x];
    }
    return turned;
}

} // namespace

QImage ClearImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    return image;
}

void Multiply(QImage& image, const QImage& tint)
{
    uchar* channels = image.bits();
    const uchar* factors = tint.constBits();
    // Adding 127 rounds to the nearest: 3 times 128 is 384, and (384 + 127) / 255 gives 2 where
    // plain division would give 1.
    for (qsizetype index = 0, count = image.sizeInBytes(); index < count; ++index)
        channels[index] = static_cast<uchar>((channels[index] * factors[index] + 127) / 255);
}

void TurnIntoShadow(QImage& image, int softness, QColor color)
{
    const std::span<QRgb> pixels = PixelsOf(image);
    if (pixels.empty())
        return;
    std::vector<float> cover(pixels.size());
    std::ranges::transform(pixels, cover.begin(), [](QRgb pixel) { return static_cast<float>(qAlpha(pixel)); });

    // Three box blurs each way are within a few percent of a Gaussian, at a cost that does not grow with the radius.
    for (const int width : {image.width(), image.height()}) {
        for (int pass = 0; pass < 3; ++pass)
            BlurColumns(cover, width, softness);
        // Swaps the sides, so the second round has the image's height as its width and the second
        // transposition restores the layout.
        cover = Transposed(cover, width);
    }

    const QRgb rgb = color.rgb() & RGB_MASK;
    const float strength = color.alphaF();
    std::ranges::transform(cover, pixels.begin(), [&](float alpha) {
        // Running sums of floats can drift slightly past the range, hence the clamp before the
        // shift into the alpha byte.
        return qPremultiply(rgb | static_cast<QRgb>(std::clamp(qRound(alpha * strength), 0, 255)) << 24);
    });
}

} // namespace Platform
