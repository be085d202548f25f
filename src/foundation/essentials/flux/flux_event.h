// Game flow travels one way: an event goes to the dispatcher, from there to each store, and from a store to its
// observers.

#pragma once

namespace Quorrel::Essentials::Flux {

/// Marks an event record. Receivers tell events apart by their type.
struct IFluxEvent {
    virtual ~IFluxEvent() = default;
};

/// The event as a `T`; null when it is of another type or there is none.
template <typename T>
const T* EventAs(const IFluxEvent* event)
{
    return dynamic_cast<const T*>(event);
}

} // namespace Quorrel::Essentials::Flux
