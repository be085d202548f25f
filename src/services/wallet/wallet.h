// Named balances, such as a soft currency. They live in memory only.

#pragma once

#include "engine/core/signal.h"
#include "engine/render/sprite.h"
#include "foundation/essentials/app_singleton.h"

#include <string>
#include <vector>

namespace Brevanto {

/// Names are compared exactly, and no amount is tested for its range. Changing a balance that is not there does
/// nothing.
class Wallet final : public ::Singleton<Wallet> {
public:
    struct Resource {
        Resource(std::string key, float balance) : name(std::move(key)), amount(balance) {}

        /// From "Sprites/Resources/" of the built-in resources; none when that has no picture of this name.
        void LoadSprite();

        std::string name;
        Sprite icon;
        float amount;
    };

    using ResourceEvent = Signal<const std::string&, float>;

    /// With the new balance.
    static ResourceEvent& OnResourceUpdate();
    /// These two come after the update, with the amount.
    static ResourceEvent& OnResourceAdded();
    static ResourceEvent& OnResourceSpent();

    /// For `UpdateResource`: an existing balance stays as it is.
    static constexpr float KeepAmount = -1;

    /// Adds the resource unless it is there. This group raises no events.
    void InitializeResource(std::string name, float initialAmount);
    /// Adds the resource, or sets its balance.
    void UpdateResource(std::string name, float initialAmount);
    void SetResources(const std::vector<Resource>& list);
    std::vector<Resource>& GetResources() { return resources_; }
    void RemoveResource(std::string_view name);

    bool HasEnoughResource(std::string_view name, float amount, bool overrideInfinite) const;
    /// Spends all of `amount`, or nothing.
    void SpendResource(std::string name, float amount);
    void AddResourceAmount(std::string name, float amount);
    void SetResourceAmount(std::string name, float amount);

    /// 0 for a resource that is not there.
    float GetResourceAmount(std::string_view name);
    Sprite GetResourceIcon(std::string_view name);

    /// While it is on, there is enough of everything and spending takes nothing.
    bool InfiniteResources = false;

private:
    Resource* Find(std::string_view name);

    std::vector<Resource> resources_;
};

} // namespace Brevanto
