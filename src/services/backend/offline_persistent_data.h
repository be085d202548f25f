// Requests that could not be delivered, kept to be sent again.

#pragma once

#include "engine/core/log.h"
#include "foundation/essentials/persistent_data_helper.h"
#include "services/backend/service_request.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quorrel::GameServices {

/// A request kind that takes part in the offline queue derives from this too, and is registered.
class IOfflineService {
public:
    virtual ~IOfflineService() = default;

    /// Must hold no semicolon.
    virtual std::string GetData() const = 0;
    virtual void SetData(std::string_view data) = 0;

    /// False for a request that was rebuilt from the offline record.
    bool IsNew = true;
};

class OfflinePersistentData final : public Essentials::PersistentDataHelper<OfflinePersistentData> {
public:
    static constexpr const char* FileName = "OfflineData";

    /// Lets stored requests of that kind be rebuilt. Do it before the client is initialised.
    template <std::derived_from<IOfflineService> Kind>
    static void RegisterKind()
    {
        RegisterKind(FullTypeName(typeid(Kind)), [](std::string_view data) {
            auto request = std::make_shared<Kind>();
            request->SetData(data);
            request->IsNew = false;
            return request;
        });
    }

    void Describe(Fields& fields) { fields("_Requests", Requests_); }

    /// Saves at once.
    void AddRequest(const IOfflineService& service);

    /// Rebuilds the first entry, dropping any before it that cannot be rebuilt. Null when none is left.
    std::shared_ptr<IServiceRequest> GetRequest();

    /// Removes the first entry, and saves.
    void RemoveRequest();

private:
    using Factory = std::function<std::shared_ptr<IServiceRequest>(std::string_view data)>;
    using Kinds = std::map<std::string, Factory>;

    static void RegisterKind(std::string typeName, Factory factory);

    /// Each is a kind's full type name, a semicolon and the request's data.
    std::vector<std::string> Requests_;
};

} // namespace Quorrel::GameServices
