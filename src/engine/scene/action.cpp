/*
 * Sends each action in list order to its target's `Call`, which handles "SetActive" itself and
 * offers the rest to components.
 */
#include "engine/scene/action.h"

#include "engine/core/log.h"

#include <fmt/format.h>

inline namespace Engine {

void Perform(const ActionList& actions)
{
    for (const Action& action : actions) {
        if (action.Target && !action.Target->Call(action.Name, action.Argument))
            LogFault(fmt::format("No component of {} knows the action \"{}\"", action.Target->Path(), action.Name));
    }
}

} // namespace Engine
