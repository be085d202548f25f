/*
 * Raises the std::logic_error for a reference that leads nowhere.
 */
#include "engine/core/ref.h"

#include <stdexcept>

inline namespace Engine {

void ThrowEmptyRef()
{
    throw std::logic_error("Followed a reference that is empty or whose object was destroyed");
}

} // namespace Engine
