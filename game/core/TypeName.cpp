/*
 * Turns a runtime type into its bare class name by demangling it and cutting it down.
 */
#include "game/core/TypeName.h"
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

std::string ShortTypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && full ? full.get() : type.name();
    // Cut template arguments, then namespaces.
    if (auto angle = name.find('<'); angle != std::string::npos) name.erase(angle);
    // Template arguments must already be gone: in "A::B<C::D>" the last "::" would otherwise be
    // the inner one.
    if (auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}
