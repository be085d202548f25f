/*
 * Throws the error that ends a lookup in an empty provider list.
 */
#include "engine/core/service.h"

#include "engine/core/log.h"

#include <stdexcept>

inline namespace Engine {

void ThrowMissingService(const std::type_info& type)
{
    throw std::logic_error("This host offers no " + ShortTypeName(type));
}

} // namespace Engine
