#include "engine/core/Templates.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace hc::engine {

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
