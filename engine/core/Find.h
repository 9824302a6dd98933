#pragma once
// Finding components across the loaded scenes. "Active" means the object is active in its
// hierarchy; T may be a component type or any interface a component implements.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace hc::engine {

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  for (Component* c : Engine::Current().AllComponents())
    if (includeInactive || c->GetGameObject().ActiveInHierarchy())
      if (auto* t = dynamic_cast<T*>(c)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  for (Component* c : Engine::Current().AllComponents())
    if (includeInactive || c->GetGameObject().ActiveInHierarchy())
      if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  return out;
}

template <class T>
int CountObjectsOfType(bool includeInactive = false) {
  int n = 0;
  for (Component* c : Engine::Current().AllComponents())
    if (includeInactive || c->GetGameObject().ActiveInHierarchy())
      if (dynamic_cast<T*>(c)) ++n;
  return n;
}

}  // namespace hc::engine
