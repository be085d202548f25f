#include "platform/common/stage_painter.h"

#include "engine/scene/stage.h"
#include "platform/common/area_painter.h"
#include "platform/common/figure_paths.h"

#include <QThreadPool>

#include <future>

namespace Platform {
namespace {

/// Qt deals every few dozen rows of a fill out to its thread pool and waits for them, which costs far more than it
/// saves on shapes as small as ours. It does not when it is called from that pool, so the work goes there as a whole.
void RunInQtPool(std::function<void()> work)
{
    const auto task = std::make_shared<std::packaged_task<void()>>(std::move(work));
    std::future<void> done = task->get_future();
    QThreadPool::globalInstance()->start([task] { (*task)(); });
    done.get();
}

/// Below this, a band's share of the items' set-up outweighs what it saves.
constexpr qsizetype BandPixels = 128 * 1024;
constexpr int MostBands = 4;

} // namespace

StagePainter::StagePainter() : Stamps_(std::make_unique<Stamps>()) {}

StagePainter::~StagePainter() = default;

std::vector<PixelRect> StagePainter::Update()
{
    const uint64_t revision = Stage::Current().Revision();
    if (std::exchange(Revision_, revision) == revision)
        return {};

    const DrawList before = std::exchange(List_, BuildDrawList());
    Stamps_->SetScreen(List_.Screen);
    std::vector<PixelRect> areas;
    for (const Rect& area : ChangedAreas(before, List_)) {
        const QRect pixels = ToImage(area, List_.Screen.height);
        areas.push_back({pixels.x(), pixels.y(), pixels.width(), pixels.height()});
    }
    return areas;
}

void StagePainter::Paint(QImage& target, std::span<const PixelRect> areas)
{
    if (areas.empty())
        return;
    const auto paint = [&](const QRect& area) {
        // The same pixels without the ratio, and an image of its own for each band, as one image takes one painter.
        // Every pixel is painted opaque, so any alpha channel comes out full.
        QImage pixels(target.bits(), target.width(), target.height(), target.bytesPerLine(), target.format());
        AreaPainter painter(pixels, List_, *Stamps_);
        painter.Paint({static_cast<float>(area.x()), List_.Screen.height - static_cast<float>(area.y() + area.height()),
                       static_cast<float>(area.width()), static_cast<float>(area.height())});
    };
    const QRect whole(0, 0, target.width(), target.height());
    RunInQtPool([&] {
        for (const auto& [x, y, width, height] : areas) {
            const QRect area = QRect(x, y, width, height) & whole;
            if (area.isEmpty())
                continue;
            // A pixel comes out the same whichever area it is painted in, so a large area is cut into bands that
            // are painted side by side. Areas may overlap, so each is done before the next begins.
            const int bands = std::clamp(static_cast<int>(qsizetype{area.width()} * area.height() / BandPixels), 1,
                                         std::min(MostBands, QThreadPool::globalInstance()->maxThreadCount()));
            std::vector<std::future<void>> others;
            for (int band = 1; band < bands; ++band) {
                const int top = area.y() + area.height() * band / bands;
                const int bottom = area.y() + area.height() * (band + 1) / bands;
                const QRect part(area.x(), top, area.width(), bottom - top);
                auto task = std::make_shared<std::packaged_task<void()>>([&paint, part] { paint(part); });
                others.push_back(task->get_future());
                // With no thread free, this one paints the band itself rather than wait for one.
                if (!QThreadPool::globalInstance()->tryStart([task] { (*task)(); }))
                    (*task)();
            }
            paint(QRect(area.x(), area.y(), area.width(), area.height() / bands));
            for (std::future<void>& other : others)
                other.get();
        }
    });
}

} // namespace Platform
