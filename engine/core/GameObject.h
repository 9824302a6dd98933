#pragma once
// A named thing in a scene: a Transform plus components. Created into the active scene (or the
// parent's scene), owned by its scene, destroyed at the end of the frame Destroy() was called in.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace hc::engine {

class Collider;
class Rigidbody;
class Scene;
class Transform;

// The object's colliders and bodies that are in the physics world, in the order they joined. The
// world keeps these itself so following a move needs no search through every component.
struct PhysicsMembers {
  std::vector<Collider*> colliders;
  std::vector<Rigidbody*> bodies;
};

class GameObject : public Object {
 public:
  // Creates an active object; under `parent` if given, else a root of the active scene.
  static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
  // Marks the object (and its children) for destruction at the end of the frame.
  static void Destroy(GameObject* object);
  static void Destroy(Component* component);
  // First active object in the loaded scenes whose name is exactly `name`.
  static GameObject* Find(std::string_view name);
  // Moves the object's root to the persistent scene so it survives scene loads.
  static void DontDestroyOnLoad(GameObject& object);

  ~GameObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  Transform& GetTransform() const { return *_transform; }
  Scene& GetScene() const { return *_scene; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    // Only components that override a per-frame hook are visited by that hook's pass.
    component->_hooks = Component::HookMask{Overrides<T>(&T::Update), Overrides<T>(&T::LateUpdate),
                                            Overrides<T>(&T::FixedUpdate)};
    Attach(std::move(component));
    return ref;
  }
  // First component castable to T (works for interfaces too), or nullptr.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : _components)
      if (!c->_removed && !c->IsPendingDestroy())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components)
      if (!c->_removed && !c->IsPendingDestroy())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Depth-first search of this object and its descendants.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  PhysicsMembers& InPhysicsWorld() { return _inPhysicsWorld; }
  const PhysicsMembers& InPhysicsWorld() const { return _inPhysicsWorld; }

 private:
  friend class Scene;
  friend class Transform;
  friend class Engine;
  GameObject(std::string name, Scene& scene);

  // True when T (or a base between it and Component) declares the hook: &T::Hook then has a
  // class type other than Component.
  template <class T, class C>
  static constexpr bool Overrides(void (C::*)()) {
    return !std::is_same_v<C, Component>;
  }
  void Attach(std::unique_ptr<Component> component);
  void RefreshHierarchyActive();
  void OnParentChanged();
  int RootIndex() const;
  void SetRootIndex(int index);
  void RemoveComponent(Component* component);

  std::string _name;
  std::string _tag = "Untagged";
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _torn = false;  // torn down this frame, freed right after
  Scene* _scene = nullptr;
  Transform* _transform = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  PhysicsMembers _inPhysicsWorld;
};

}  // namespace hc::engine

#include "engine/core/Transform.h"

namespace hc::engine {

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !_activeInHierarchy) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : _transform->Children())
    if (T* t = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !_activeInHierarchy) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (Transform* child : _transform->Children())
    for (T* t : child->GetGameObject().GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = _transform; t; t = t->Parent())
    if (T* found = t->GetGameObject().GetComponent<T>()) return found;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}

}  // namespace hc::engine
