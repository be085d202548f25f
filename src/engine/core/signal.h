// Events with listeners that end with their owner.

#pragma once

#include "engine/core/ref.h"

#include <functional>
#include <memory>
#include <vector>

inline namespace Engine {

/// While it is raised, a listener may connect, disconnect, raise it again or destroy it. A listener connected during
/// a raise hears the next one; one disconnected during a raise is not called again.
template <typename... Args>
class Signal {
public:
    /// Listens until `owner` is destroyed or disconnects, so `callback` may capture the owner's `this`.
    void Connect(const Referable& owner, std::function<void(Args...)> callback)
    {
        std::erase_if(Listeners_, [](const auto& listener) { return !listener->Owner; });
        Listeners_.push_back(std::make_shared<Listener>(Listener{owner, std::move(callback)}));
    }

    template <std::derived_from<Referable> Owner, typename Class>
    void Connect(Owner& owner, void (Class::*method)(Args...))
    {
        Connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    /// Ends every listener of `owner`.
    void Disconnect(const Referable& owner)
    {
        for (const auto& listener : Listeners_) {
            if (listener->Owner.Get() == &owner)
                listener->Owner = nullptr;
        }
    }

    void DisconnectAll()
    {
        for (const auto& listener : Listeners_)
            listener->Owner = nullptr;
    }

    void Raise(Args... args) const
    {
        const auto listeners = Listeners_;
        for (const auto& listener : listeners) {
            if (listener->Owner)
                listener->Callback(args...);
        }
    }

private:
    struct Listener {
        Ref<const Referable> Owner;
        std::function<void(Args...)> Callback;
    };

    std::vector<std::shared_ptr<Listener>> Listeners_;
};

} // namespace Engine
