/*
 * Queues undelivered requests as text and rebuilds the front one through the factory registered
 * under its type name.
 */
#include "services/backend/offline_persistent_data.h"

#include "engine/core/statics.h"
#include "engine/data/strings.h"

namespace Quorrel::GameServices {

void OfflinePersistentData::RegisterKind(std::string typeName, Factory factory)
{
    Static<Kinds>()[std::move(typeName)] = std::move(factory);
}

void OfflinePersistentData::AddRequest(const IOfflineService& service)
{
    Requests_.push_back(FullTypeName(typeid(service)) + ';' + service.GetData());
    Save();
}

std::shared_ptr<IServiceRequest> OfflinePersistentData::GetRequest()
{
    const Kinds& kinds = Static<Kinds>();
    while (!Requests_.empty()) {
        // Data with a semicolon of its own would give three parts, and the entry would be dropped.
        const std::vector<std::string> parts = Split(Requests_.front(), ';');
        if (parts.size() == 2 && kinds.contains(parts[0]))
            return kinds.at(parts[0])(parts[1]);
        // Dropped in memory only; the file follows at the next save.
        Requests_.erase(Requests_.begin());
    }
    return nullptr;
}

void OfflinePersistentData::RemoveRequest()
{
    // The queue must not be empty here.
    Requests_.erase(Requests_.begin());
    Save();
}

} // namespace Quorrel::GameServices
