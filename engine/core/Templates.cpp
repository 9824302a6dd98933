#include "engine/core/Templates.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace hc::engine {
namespace {

// Kept beside the engine's builders rather than in it: a preparer only warms caches of its own, so
// one left from an earlier engine is harmless, and Prepare asks the current engine first.
std::map<std::string, Templates::Preparer>& Preparers() {
  static std::map<std::string, Templates::Preparer> preparers;
  return preparers;
}

}  // namespace

void Templates::RegisterPreparer(const std::string& name, Preparer prepare) {
  Preparers()[name] = std::move(prepare);
}

void Templates::Prepare(const std::string& name) {
  if (!Has(name)) return;
  auto it = Preparers().find(name);
  if (it == Preparers().end()) return;
  Preparer prepare = it->second;
  prepare();
}

void Templates::Register(const std::string& name, Builder builder) {
  Engine::Current().TemplateBuilders()[name] = std::move(builder);
}

bool Templates::Has(const std::string& name) {
  return Engine::Current().TemplateBuilders().count(name) > 0;
}

GameObject* Templates::Instantiate(const std::string& name, Transform* parent) {
  auto& builders = Engine::Current().TemplateBuilders();
  auto it = builders.find(name);
  if (it == builders.end()) {
    Log::Error("Template not found: " + name);
    return nullptr;
  }
  Builder builder = it->second;  // the builder may register further templates
  Engine::BuildScope scope;
  GameObject& root = builder(parent);
  if (root.Name() == name) root.SetName(name + "(Clone)");
  return &root;
}

}  // namespace hc::engine
