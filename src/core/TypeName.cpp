/*
 * Demangles a runtime type name and cuts it down to the bare class name.
 */
#include "core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>

std::string TypeNameText(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Arguments go first, or the last "::" could be one inside them: a::B<c::D> gives B.
    if (const auto angle = name.find('<'); angle != std::string::npos)
        name.erase(angle);
    if (const auto colon = name.rfind("::"); colon != std::string::npos)
        name.erase(0, colon + 2);
    return name;
}
