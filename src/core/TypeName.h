#pragma once

#include <string>
#include <typeinfo>

// The plain class name of a type ("DataManager"), without namespaces or template arguments.
std::string TypeNameText(const std::type_info& type);

template <typename T>
std::string TypeNameOf()
{
    return TypeNameText(typeid(T));
}
