/*
 * Gathers entries in one list under a mutex, both from callers of Record and from the log listener
 * set up in the constructor. Take empties the list, while Names only reads it.
 */
#include "platform/journal.h"

#include <utility>

namespace Platform {

Journal::Journal()
    : Faults_([this](LogLevel level, std::string_view message) {
          if (level == LogLevel::Fault)
              Record("error", std::string(message));
      })
{
}

void Journal::Record(std::string kind, std::string name, Json params)
{
    const std::scoped_lock lock(Mutex_);
    Entries_.push_back({std::move(kind), std::move(name), std::move(params)});
}

std::vector<Journal::Entry> Journal::Take()
{
    const std::scoped_lock lock(Mutex_);
    // Swapping under the lock means that no entry is lost or taken twice.
    return std::exchange(Entries_, {});
}

std::vector<std::string> Journal::Names(std::string_view kind) const
{
    const std::scoped_lock lock(Mutex_);
    std::vector<std::string> names;
    for (const Entry& entry : Entries_) {
        if (entry.Kind == kind)
            names.push_back(entry.Name);
    }
    return names;
}

} // namespace Platform
