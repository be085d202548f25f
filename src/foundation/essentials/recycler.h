// A pool of scene objects, with a queue for each template.

#pragma once

#include "engine/assets/template.h"

#include <cstdint>
#include <deque>
#include <map>

namespace Quorrel::Essentials {

class Recycler final : public Component {
public:
    class RecycleQueue {
    public:
        /// Zero or less is no bound.
        explicit RecycleQueue(int maxObjects) : MaxObjects_(maxObjects) {}

        int Count() const { return static_cast<int>(Queue_.size()); }
        void Enqueue(SceneObject& item);
        /// The oldest that still exists; null when there is none.
        SceneObject* Dequeue();
        /// Destroys the oldest of what is over the bound, a few at a time.
        void Cleanup();

    private:
        std::deque<Ref<SceneObject>> Queue_;
        int MaxObjects_;
    };

    static int32_t KeyOf(const Template& source);

    void Describe(Fields& fields) override;

    /// A pooled object comes back as it is, inactive under the bin: the caller moves it.
    SceneObject& Create(const Template& source);

    /// It joins the queue of the template that a recycler made it from. Any other object is only kept until trimmed.
    void Recycle(SceneObject* item);

    /// A queue that exists keeps its bound.
    void InitializeQueue(int32_t pID, int maxObjects) { Bin_.try_emplace(pID, maxObjects); }
    void InitializeQueue(const Template& source, int maxObjects, int preWarmAmount);

    Ref<SceneObject> RecycleBin;
    /// Seconds between trimming passes; zero or less is never.
    float CleanupDelay = 10;
    int DefaultMaxObjects = 10;

private:
    void OnStart() override;
    Routine Trim();

    std::map<int32_t, RecycleQueue> Bin_;
};

} // namespace Quorrel::Essentials
