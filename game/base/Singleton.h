#pragma once
// One live instance per manager type, found in the loaded scenes or made on first use.
//
//   class GameManager : public Singleton<GameManager> { ... };
//   GameManager::Instance().SetStateGame(StateGameEnum::Game);
//
// A type may name a template to build its instance from by declaring
// `static constexpr const char* kPrefabName = "...";`. The base does not keep the object across
// scene loads; managers that must survive do that themselves when they wake.
#include <stdexcept>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/TypeName.h"

namespace hc::base {

template <class T>
class Singleton : public engine::Component {
 public:
  static T& Instance() {
    if (T* live = _slot.Get()) return *live;
    const std::string name = engine::TypeNameOf<T>();
    if (T* found = engine::FindObjectOfType<T>()) {
      const int count = engine::CountObjectsOfType<T>();
      if (count >= 2)
        throw std::logic_error("Too many (" + std::to_string(count) + ") prefab singletons of type: " + name);
      _slot.Reset(found);
      return *found;
    }
    engine::GameObject* object = engine::GameObject::Find(name);
    if (!object) object = engine::GameObject::Find(name + "(Clone)");
    if (!object) {
      const std::string prefab = PrefabName();
      if (!prefab.empty() && engine::Templates::Has(prefab))
        object = engine::Templates::Instantiate(prefab);
      else if (engine::Templates::Has(name))
        object = engine::Templates::Instantiate(name);
    }
    if (!object) object = &engine::GameObject::Create(name);
    T* component = object->GetComponent<T>();
    if (!component) component = &object->AddComponent<T>();
    _slot.Reset(component);
    return *component;
  }

  static bool IsAwake() { return static_cast<bool>(_slot); }

  static T& Activate(engine::Transform* parent = nullptr) {
    T& instance = Instance();
    instance.GetGameObject().SetActive(true);
    if (parent) instance.GetTransform().SetParent(parent, true);
    return instance;
  }

  static void SetParent(const std::string& name) {
    T& instance = Instance();
    engine::GameObject* holder = engine::GameObject::Find(name);
    if (!holder) holder = &engine::GameObject::Create(name);
    instance.GetTransform().SetParent(&holder->GetTransform(), true);
  }

  static void CloseWindowAndDestroy() {
    if (T* live = _slot.Get()) engine::GameObject::Destroy(&live->GetGameObject());
  }

 protected:
  // For types of which each scene has its own: the newest replaces any earlier instance.
  static void BecomeInstance(T& instance) { _slot.Reset(&instance); }

 private:
  static std::string PrefabName() {
    if constexpr (requires { T::kPrefabName; })
      return T::kPrefabName ? std::string(T::kPrefabName) : std::string();
    else
      return {};
  }

  static inline engine::Handle<T> _slot;
};

}  // namespace hc::base
