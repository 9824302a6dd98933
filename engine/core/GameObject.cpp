/*
 * Builds game objects, attaches their components, and keeps active state, scene ownership and root
 * lists in step as objects are switched or moved. A scene owns its objects and an object owns its
 * components, both through unique_ptr, so the raw pointers handed out are borrowed. The cached
 * hierarchy flag combines an object's own switch with its parent's cached flag, and changes run
 * from parent to child. Waking and destruction are passed to the Engine, which must exist first.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace hc::engine {

GameObject::GameObject(std::string name, Scene& scene) : _name(std::move(name)), _scene(&scene) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
  Engine& engine = Engine::Current();
  Scene& scene = parent ? parent->GetGameObject().GetScene() : engine.Scenes().ActiveScene();
  GameObject& object = scene.Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name), scene)));
  if (parent) {
    // Set before the first Attach, so TryWake already sees the state inherited from the parent.
    object._activeInHierarchy = parent->GetGameObject().ActiveInHierarchy();
  } else {
    scene.AddRoot(&object);
  }
  // The transform is attached first so every other component can rely on it.
  auto transform = std::make_unique<Transform>();
  object._transform = transform.get();
  object.Attach(std::move(transform));
  if (parent) {
    object._transform->_parent = parent;
    parent->_children.push_back(object._transform);
  }
  return object;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->_gameObject = this;
  Component& ref = *component;
  _components.push_back(std::move(component));
  Engine& engine = Engine::Current();
  // The transform is not registered with the engine. The test works because Create sets _transform
  // before attaching it.
  if (&ref != _transform) engine.Register(ref);
  engine.TryWake(ref);
}

void GameObject::Destroy(GameObject* object) {
  if (!object || object->_pendingDestroy) return;
  Engine::Current().QueueDestroy(*object);
}

void GameObject::Destroy(Component* component) {
  if (!component || component->_pendingDestroy) return;
  if (component == &component->GetGameObject().GetTransform()) {
    Log::Error("A Transform can't be destroyed; destroy its object instead");
    return;
  }
  Engine::Current().QueueDestroy(*component);
}

GameObject* GameObject::Find(std::string_view name) {
  // The active scene is searched before the persistent one, and the first match wins.
  for (Scene* scene : Engine::Current().LoadedScenes())
    for (const auto& object : scene->AllObjects())
      if (object->_activeInHierarchy && !object->_pendingDestroy && object->_name == name)
        return object.get();
  return nullptr;
}

void GameObject::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->_transform->Parent()) root = &root->_transform->Parent()->GetGameObject();
  Scene& persistent = Engine::Current().Scenes().PersistentScene();
  if (&root->GetScene() == &persistent) return;
  Scene& from = root->GetScene();
  std::vector<GameObject*> tree{root};
  // The list grows while it is walked, hence the index: push_back may reallocate. A root with
  // children A and B, where A has child C, gives root, A, B, C.
  for (size_t i = 0; i < tree.size(); ++i)
    for (Transform* child : tree[i]->_transform->Children()) tree.push_back(&child->GetGameObject());
  for (GameObject* member : tree) persistent.Adopt(from.Release(member));
  persistent.AddRoot(root);
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  RefreshHierarchyActive();
}

void GameObject::RefreshHierarchyActive() {
  const Transform* parent = _transform->Parent();
  const bool now = _activeSelf && (!parent || parent->GetGameObject()._activeInHierarchy);
  // Descendants depend on this flag alone, so an unchanged result ends the walk. Switching an
  // object on under an inactive parent gives true && false, and nothing wakes.
  if (now == _activeInHierarchy) return;
  _activeInHierarchy = now;
  Engine& engine = Engine::Current();
  if (now) {
    // The size is read again each turn, so a component attached during a wake is reached too.
    for (size_t i = 0; i < _components.size(); ++i) engine.TryWake(*_components[i]);
  } else {
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->RefreshLive();
    engine.Routines().StopOwnedByObject(this);
  }
  // Copied so that reparenting during the refresh cannot disturb the loop.
  const std::vector<Transform*> children = _transform->Children();
  for (Transform* child : children) child->GetGameObject().RefreshHierarchyActive();
}

void GameObject::OnParentChanged() {
  Transform* parent = _transform->Parent();
  if (parent) {
    // Must come before the transfer below, while _scene is still the scene that lists this object
    // as a root.
    _scene->RemoveRoot(this);
    Scene& target = parent->GetGameObject().GetScene();
    if (&target != _scene) {
      // Moving under an object of another scene moves ownership with it.
      Scene& from = *_scene;
      std::vector<GameObject*> tree{this};
      for (size_t i = 0; i < tree.size(); ++i)
        for (Transform* child : tree[i]->_transform->Children()) tree.push_back(&child->GetGameObject());
      for (GameObject* member : tree) target.Adopt(from.Release(member));
    }
  } else {
    _scene->AddRoot(this);
  }
  RefreshHierarchyActive();
}

int GameObject::RootIndex() const {
  const auto& roots = _scene->RootObjects();
  auto it = std::find(roots.begin(), roots.end(), this);
  return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

void GameObject::SetRootIndex(int index) {
  auto& roots = _scene->_roots;
  std::erase(roots, this);
  // The index counts positions after removal: moving A to 5 in A, B, C leaves two roots, clamps to
  // 2 and puts A last.
  index = std::clamp(index, 0, static_cast<int>(roots.size()));
  roots.insert(roots.begin() + index, this);
}

void GameObject::RemoveComponent(Component* component) {
  // Erasing the unique_ptr destroys the component at once, so the caller's pointer dangles
  // afterwards.
  std::erase_if(_components,
                [component](const std::unique_ptr<Component>& c) { return c.get() == component; });
}

}  // namespace hc::engine
