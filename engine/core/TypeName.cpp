#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace hc::engine {

std::string QualifiedTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? demangled.get() : type.name();
}

std::string UnqualifiedTypeName(const std::type_info& type) {
  std::string name = QualifiedTypeName(type);
  // Drop namespaces but keep template arguments intact.
  const size_t templateStart = name.find('<');
  const size_t lastScope = name.rfind("::", templateStart);
  if (lastScope != std::string::npos) name = name.substr(lastScope + 2);
  return name;
}

}  // namespace hc::engine
