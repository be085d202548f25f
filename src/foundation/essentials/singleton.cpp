/*
 * Does the type-independent work of the singleton template: it makes the object that will carry a
 * missing instance and words the warning about extra copies. The caller adds the component if the
 * object lacks it.
 */
#include "foundation/essentials/singleton.h"

#include "engine/assets/template.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Quorrel::Essentials {

SceneObject& SingletonBase::MakeObject(const std::type_info& type, std::string_view templateName)
{
    if (templateName.empty())
        return SceneObject::Create(FullTypeName(type));

    const Template source = Template::FromResources(templateName);
    // A named template that is missing throws, since a bare object would lack whatever the
    // template was to supply.
    if (!source) {
        throw std::runtime_error(fmt::format(R"(Could not find Template "{}" on Resources for Singleton of type "{}".)",
                                             templateName, FullTypeName(type)));
    }
    SceneObject& object = source.Instantiate();
    object.Name = templateName;
    return object;
}

void SingletonBase::WarnOfCopies(const std::type_info& type)
{
    LogWarning(fmt::format("There is more than one instance of Singleton of type \"{}\". Keeping the first one. "
                           "Destroying the others.",
                           FullTypeName(type)));
}

} // namespace Quorrel::Essentials
