#pragma once
// Readable, unqualified C++ type names ("GameManager", not "N2hc4core11GameManagerE").
#include <string>
#include <typeinfo>

namespace hc::engine {

std::string UnqualifiedTypeName(const std::type_info& type);
// With its namespaces ("hc::ui::ScreenMenu"), for messages that must tell same-named types apart.
std::string QualifiedTypeName(const std::type_info& type);

template <class T>
std::string TypeNameOf() {
  return UnqualifiedTypeName(typeid(T));
}

template <class T>
std::string QualifiedTypeNameOf() {
  return QualifiedTypeName(typeid(T));
}

}  // namespace hc::engine
