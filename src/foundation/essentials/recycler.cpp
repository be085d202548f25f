/*
 * Reuses scene objects instead of destroying them. `Create` takes the oldest surviving object from
 * the queue keyed by the template's path, or instantiates one and stamps it with that key.
 * `Recycle` reads the stamp to find the queue again and moves the object under the bin, which is
 * inactive from `OnStart` on and so hides it. A repeating routine trims queues that have grown
 * past their bound.
 */
#include "foundation/essentials/recycler.h"

#include "engine/data/encoding.h"

#include <algorithm>

namespace Quorrel::Essentials {
namespace {

constexpr int MostDestroyedInOnePass = 10;

/// Remembers which template an object came from.
struct RecycleOrigin final : Component {
    void Describe(Fields& fields) override { fields("Key", Key); }

    int32_t Key = 0;
};

REGISTER_COMPONENT(RecycleOrigin);

SceneObject& MakeNew(const Template& source)
{
    SceneObject& object = source.Instantiate();
    object.Add<RecycleOrigin>().Key = Recycler::KeyOf(source);
    return object;
}

} // namespace

REGISTER_COMPONENT(Recycler);

void Recycler::RecycleQueue::Enqueue(SceneObject& item)
{
    // Queued twice, it would be handed to two callers.
    if (std::ranges::count(Queue_, &item, &Ref<SceneObject>::Get) == 0)
        Queue_.emplace_back(item);
}

SceneObject* Recycler::RecycleQueue::Dequeue()
{
    SceneObject* oldest = nullptr;
    // The pop also runs after a live object is found, so the one returned leaves the queue
    // together with the destroyed ones skipped before it.
    for (; !oldest && !Queue_.empty(); Queue_.pop_front())
        oldest = Queue_.front().Get();
    return oldest;
}

void Recycler::RecycleQueue::Cleanup()
{
    // Dead references go first: they would inflate the count, and with none left `Dequeue` below
    // cannot return null.
    std::erase(Queue_, nullptr);
    // With a bound of 10 and 25 queued, one pass destroys 10 and the next destroys 5.
    for (int count = 0; MaxObjects_ > 0 && Count() > MaxObjects_ && count < MostDestroyedInOnePass; ++count)
        Dequeue()->Destroy();
}

int32_t Recycler::KeyOf(const Template& source)
{
    return static_cast<int32_t>(Crc32(source.Path()));
}

void Recycler::Describe(Fields& fields)
{
    fields("RecycleBin", RecycleBin)("CleanupDelay", CleanupDelay)("DefaultMaxObjects", DefaultMaxObjects);
}

SceneObject& Recycler::Create(const Template& source)
{
    const auto queue = Bin_.find(KeyOf(source));
    SceneObject* pooled = queue == Bin_.end() ? nullptr : queue->second.Dequeue();
    return pooled ? *pooled : MakeNew(source);
}

void Recycler::Recycle(SceneObject* item)
{
    if (!item)
        return;
    // An object without a stamp gets one with key 0, so all such objects share a single queue.
    const int32_t key = item->GetOrAdd<RecycleOrigin>().Key;
    InitializeQueue(key, DefaultMaxObjects);
    Bin_.at(key).Enqueue(*item);
    item->SetParent(RecycleBin.Get());
}

void Recycler::InitializeQueue(const Template& source, int maxObjects, int preWarmAmount)
{
    InitializeQueue(KeyOf(source), maxObjects);
    // A `maxObjects` of 5 with a `preWarmAmount` of 8 makes five objects.
    for (int count = 0; count < std::min(maxObjects, preWarmAmount); ++count)
        Recycle(&MakeNew(source));
}

void Recycler::OnStart()
{
    RecycleBin->SetActive(false);
    if (CleanupDelay > 0)
        StartRoutine(Trim());
}

Routine Recycler::Trim()
{
    for (;;) {
        co_await Seconds{CleanupDelay};
        for (auto& [key, queue] : Bin_)
            queue.Cleanup();
    }
}

} // namespace Quorrel::Essentials
