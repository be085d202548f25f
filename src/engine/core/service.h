// The boundary between the game and the device it runs on.

#pragma once

#include <algorithm>
#include <typeinfo>
#include <vector>

// The engine's types are the vocabulary of every layer, so its namespace is inline: they need no prefix.
inline namespace Engine {

[[noreturn]] void ThrowMissingService(const std::type_info& type);

/// Base of an interface to something that the device offers. An implementation serves for as long as it lives, and the
/// newest one wins: a host constructs its services, and a test stands in for one by constructing another.
template <typename Interface>
class Service {
public:
    /// Main thread only; a worker is handed the reference. Throws when the host offers no such service.
    static Interface& Current()
    {
        if (Providers().empty())
            ThrowMissingService(typeid(Interface));
        return static_cast<Interface&>(*Providers().back());
    }

    static bool IsOffered() { return !Providers().empty(); }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() { std::erase(Providers(), this); }

protected:
    Service() { Providers().push_back(this); }

private:
    static std::vector<Service*>& Providers()
    {
        static std::vector<Service*> providers;
        return providers;
    }
};

} // namespace Engine
