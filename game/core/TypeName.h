#pragma once
#include <string>
#include <typeinfo>

// A class's own name without its namespaces ("UpdateManager"), for naming the
// scene objects the singleton bases create.
std::string ShortTypeName(const std::type_info& type);

template <typename T> const std::string& TypeName()
{
    static const std::string name = ShortTypeName(typeid(T));
    return name;
}
