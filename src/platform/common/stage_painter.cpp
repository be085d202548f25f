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
    // The same pixels without the ratio. Every one is painted opaque, so any alpha channel comes out full.
    QImage pixels(target.bits(), target.width(), target.height(), target.bytesPerLine(), target.format());
    RunInQtPool([&] {
        AreaPainter painter(pixels, List_, *Stamps_);
        for (const auto& [x, y, width, height] : areas) {
            const QRect area = QRect(x, y, width, height) & pixels.rect();
            const Vec2 min{static_cast<float>(area.x()),
                           List_.Screen.height - static_cast<float>(area.y() + area.height())};
            if (!area.isEmpty())
                painter.Paint({min.x, min.y, static_cast<float>(area.width()), static_cast<float>(area.height())});
        }
    });
}

} // namespace Platform
