/*
 * Keeps a list of named balances and announces changes to them through static signals. Spending,
 * adding and setting look the resource up by name, change it and raise the update event before the
 * more specific one. The setup methods write to the list silently.
 */
#include "services/wallet/wallet.h"

#include <algorithm>

namespace Brevanto {
namespace {

struct WalletEvents {
    Wallet::ResourceEvent Update;
    Wallet::ResourceEvent Added;
    Wallet::ResourceEvent Spent;
};

// An amount equal to the balance is covered. The name is held as a view, so its text has to
// outlive the returned test.
auto Covering(std::string_view name, float amount)
{
    return [=](const Wallet::Resource& resource) { return resource.name == name && resource.amount >= amount; };
}

} // namespace

REGISTER_COMPONENT(Wallet);

void Wallet::Resource::LoadSprite()
{
    icon = Sprite::TryLoad("resources/Sprites/Resources/" + name);
}

Wallet::ResourceEvent& Wallet::OnResourceUpdate()
{
    return Static<WalletEvents>().Update;
}

Wallet::ResourceEvent& Wallet::OnResourceAdded()
{
    return Static<WalletEvents>().Added;
}

Wallet::ResourceEvent& Wallet::OnResourceSpent()
{
    return Static<WalletEvents>().Spent;
}

void Wallet::InitializeResource(std::string name, float initialAmount)
{
    if (!Find(name))
        resources_.emplace_back(std::move(name), initialAmount);
}

void Wallet::UpdateResource(std::string name, float initialAmount)
{
    Resource* resource = Find(name);
    if (!resource)
        resources_.emplace_back(std::move(name), initialAmount);
    else if (initialAmount != KeepAmount)
        resource->amount = initialAmount;
}

// Merges by name: resources absent from the list stay, and icons in the list are not taken over.
void Wallet::SetResources(const std::vector<Resource>& list)
{
    for (const Resource& resource : list)
        UpdateResource(resource.name, resource.amount);
}

void Wallet::RemoveResource(std::string_view name)
{
    if (const auto found = std::ranges::find(resources_, name, &Resource::name); found != resources_.end())
        resources_.erase(found);
}

// With infinite resources on and a balance of 5, asking for 10 gives true, but false with
// overrideInfinite, which tests the real balance.
bool Wallet::HasEnoughResource(std::string_view name, float amount, bool overrideInfinite) const
{
    return (InfiniteResources && !overrideInfinite) || std::ranges::any_of(resources_, Covering(name, amount));
}

void Wallet::SpendResource(std::string name, float amount)
{
    const auto resource = std::ranges::find_if(resources_, Covering(name, amount));
    if (InfiniteResources || resource == resources_.end())
        return;
    // Taking 30 from 100 raises the update with 70, then the spending with 30. The name is this
    // call's own copy, so it outlasts a listener that removes the resource.
    resource->amount -= amount;
    OnResourceUpdate().Raise(name, resource->amount);
    OnResourceSpent().Raise(name, amount);
}

void Wallet::AddResourceAmount(std::string name, float amount)
{
    if (const Resource* resource = Find(name)) {
        // The update event comes from SetResourceAmount: adding 20 to 100 raises it with 120, and
        // then the addition with 20.
        SetResourceAmount(name, resource->amount + amount);
        OnResourceAdded().Raise(name, amount);
    }
}

void Wallet::SetResourceAmount(std::string name, float amount)
{
    if (Resource* resource = Find(name)) {
        resource->amount = amount;
        OnResourceUpdate().Raise(name, amount);
    }
}

float Wallet::GetResourceAmount(std::string_view name)
{
    const Resource* resource = Find(name);
    return resource ? resource->amount : 0;
}

Sprite Wallet::GetResourceIcon(std::string_view name)
{
    Resource* resource = Find(name);
    if (!resource)
        return {};
    // Loaded on first request and kept. Without a picture the icon stays empty, so the next
    // request tries again.
    if (!resource->icon)
        resource->LoadSprite();
    return resource->icon;
}

// The pointer goes into resources_, so adding or removing a resource can make it stale.
Wallet::Resource* Wallet::Find(std::string_view name)
{
    const auto found = std::ranges::find(resources_, name, &Resource::name);
    return found == resources_.end() ? nullptr : &*found;
}

} // namespace Brevanto
