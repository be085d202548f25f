// The scripted device's record of all that the app sent out. The desktop offers none.

#pragma once

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/data/json.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// Any thread. Each fault in the log is recorded too, with the kind "error" and its message for a name.
class Journal final : public Service<Journal> {
public:
    struct Entry {
        std::string Kind;
        std::string Name;
        /// An object, or null for none.
        Json Params;
    };

    Journal();

    void Record(std::string kind, std::string name, Json params = {});

    /// What was recorded since the last such call, oldest first.
    std::vector<Entry> Take();

    /// The names of the entries of one kind that have not been taken.
    std::vector<std::string> Names(std::string_view kind) const;

private:
    mutable std::mutex Mutex_;
    std::vector<Entry> Entries_;
    LogListener Faults_;
};

} // namespace Platform
