#include "engine/core/statics.h"

inline namespace Engine {

Statics::~Statics()
{
    while (!Values_.empty()) {
        // Taken out first, because a value's destructor may look for another.
        const std::shared_ptr<void> value = std::move(Values_.back().second);
        Values_.pop_back();
    }
}

void* Statics::Find(std::type_index type) const
{
    const std::scoped_lock lock(Mutex_);
    // Names are merged by the linker, so comparing their addresses is enough and saves comparing their text.
    const auto found = std::ranges::find(Values_, type.name(), [](const auto& entry) { return entry.first.name(); });
    return found == Values_.end() ? nullptr : found->second.get();
}

void Statics::Keep(std::type_index type, std::shared_ptr<void> value)
{
    const std::scoped_lock lock(Mutex_);
    Values_.emplace_back(type, std::move(value));
}

} // namespace Engine
