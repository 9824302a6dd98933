#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <typeindex>

namespace hc::engine {
namespace {

std::string Demangled(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? demangled.get() : type.name();
}

// Screens are looked up by type name every frame a script or the soak player waits for one;
// demangling each time was most of such a frame. The set of types is fixed, so each is demangled
// once.
struct Names {
  std::string qualified, unqualified;
};
const Names& NamesOf(const std::type_info& type) {
  static std::mutex mutex;
  static std::map<std::type_index, Names> cache;
  std::lock_guard lock(mutex);
  auto [it, added] = cache.try_emplace(std::type_index(type));
  if (added) {
    Names& names = it->second;
    names.qualified = Demangled(type);
    // Drop namespaces but keep template arguments intact.
    names.unqualified = names.qualified;
    const size_t templateStart = names.unqualified.find('<');
    const size_t lastScope = names.unqualified.rfind("::", templateStart);
    if (lastScope != std::string::npos) names.unqualified = names.unqualified.substr(lastScope + 2);
  }
  return it->second;
}

}  // namespace

std::string QualifiedTypeName(const std::type_info& type) {
  return NamesOf(type).qualified;
}

std::string UnqualifiedTypeName(const std::type_info& type) {
  return NamesOf(type).unqualified;
}

}  // namespace hc::engine
