/*
 * Keeps two lists: one owns every object of the scene, the other points at the roots in order.
 * Adopt changes only the owning list.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace hc::engine {

Scene::Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

// Defined here because deleting the owned objects needs the full GameObject type.
Scene::~Scene() = default;

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object) {
  GameObject& ref = *object;
  ref._scene = this;
  _objects.push_back(std::move(object));
  return ref;
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
  auto it = std::find_if(_objects.begin(), _objects.end(), [&](const auto& p) { return p.get() == object; });
  if (it == _objects.end()) return nullptr;
  // Moved out before the erase, which would otherwise destroy the object.
  std::unique_ptr<GameObject> owned = std::move(*it);
  _objects.erase(it);
  RemoveRoot(object);
  return owned;
}

// Callers only add objects that just became roots, so no search is needed.
void Scene::AddRoot(GameObject* object) {
  _roots.push_back(object);
}

void Scene::RemoveRoot(GameObject* object) {
  // Does nothing for an object that isn't a root, so Release can call it for any.
  std::erase(_roots, object);
}

}  // namespace hc::engine
