// State that exists once for each run of the app.

#pragma once

#include "engine/core/service.h"

#include <memory>
#include <mutex>
#include <typeindex>
#include <utility>
#include <vector>

inline namespace Engine {

/// Holds what would otherwise be mutable static variables. The host owns it, so that a second run in one process
/// (the next test) starts clean. Values are destroyed newest first.
class Statics final : public Service<Statics> {
public:
    Statics() = default;
    ~Statics() override;

    void* Find(std::type_index type) const;
    void Keep(std::type_index type, std::shared_ptr<void> value);

private:
    /// So that another thread may look up a value that the main thread has made.
    mutable std::mutex Mutex_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> Values_;
};

/// The run's one `T`, default-constructed on first use.
template <typename T>
T& Static()
{
    Statics& statics = Statics::Current();
    if (void* found = statics.Find(typeid(T)))
        return *static_cast<T*>(found);
    auto value = std::make_shared<T>();
    statics.Keep(typeid(T), value);
    return *value;
}

} // namespace Engine
