// How a dispatcher holds a store, and a store an observer.

#pragma once

#include "engine/core/ref.h"

#include <optional>

namespace Quorrel::Essentials::Flux {

/// Reads as null once a `Referable` object, such as a component, is destroyed. Any other must unregister in time.
template <typename Interface>
class Participant {
public:
    Participant(Interface* object) : Object_(object)
    {
        if (const auto* referable = dynamic_cast<const Referable*>(object))
            Life_.emplace(referable);
    }

    Interface* Get() const { return !Life_ || *Life_ ? Object_ : nullptr; }

    bool operator==(const Participant& other) const { return Get() == other.Get(); }

private:
    Interface* Object_;
    std::optional<Ref<const Referable>> Life_;
};

} // namespace Quorrel::Essentials::Flux
