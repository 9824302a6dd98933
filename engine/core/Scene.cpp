#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace hc::engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object) {
  GameObject& ref = *object;
  ref.scene_ = this;
  objects_.push_back(std::move(object));
  return ref;
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == object; });
  if (it == objects_.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  objects_.erase(it);
  RemoveRoot(object);
  return owned;
}

// Callers only add objects that just became roots, so no search is needed.
void Scene::AddRoot(GameObject* object) {
  roots_.push_back(object);
}

void Scene::RemoveRoot(GameObject* object) {
  std::erase(roots_, object);
}

}  // namespace hc::engine
