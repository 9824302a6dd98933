#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace hc::engine {

GameObject::GameObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
  Engine& engine = Engine::Current();
  Scene& scene = parent ? parent->GetGameObject().GetScene() : engine.Scenes().ActiveScene();
  GameObject& object = scene.Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name), scene)));
  if (parent) {
    object.activeInHierarchy_ = parent->GetGameObject().ActiveInHierarchy();
  } else {
    scene.AddRoot(&object);
  }
  // The transform is attached first so every other component can rely on it.
  auto transform = std::make_unique<Transform>();
  object.transform_ = transform.get();
  object.Attach(std::move(transform));
  if (parent) {
    object.transform_->parent_ = parent;
    parent->children_.push_back(object.transform_);
  }
  return object;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  Engine& engine = Engine::Current();
  if (&ref != transform_) engine.Register(ref);
  engine.TryWake(ref);
}

void GameObject::Destroy(GameObject* object) {
  if (!object || object->pendingDestroy_) return;
  Engine::Current().QueueDestroy(*object);
}

void GameObject::Destroy(Component* component) {
  if (!component || component->pendingDestroy_) return;
  if (component == &component->GetGameObject().GetTransform()) {
    Log::Error("A Transform can't be destroyed; destroy its object instead");
    return;
  }
  Engine::Current().QueueDestroy(*component);
}

GameObject* GameObject::Find(std::string_view name) {
  for (Scene* scene : Engine::Current().LoadedScenes())
    for (const auto& object : scene->AllObjects())
      if (object->activeInHierarchy_ && !object->pendingDestroy_ && object->name_ == name)
        return object.get();
  return nullptr;
}

void GameObject::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->transform_->Parent()) root = &root->transform_->Parent()->GetGameObject();
  Scene& persistent = Engine::Current().Scenes().PersistentScene();
  if (&root->GetScene() == &persistent) return;
  Scene& from = root->GetScene();
  std::vector<GameObject*> tree{root};
  for (size_t i = 0; i < tree.size(); ++i)
    for (Transform* child : tree[i]->transform_->Children()) tree.push_back(&child->GetGameObject());
  for (GameObject* member : tree) persistent.Adopt(from.Release(member));
  persistent.AddRoot(root);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshHierarchyActive();
}

void GameObject::RefreshHierarchyActive() {
  const Transform* parent = transform_->Parent();
  const bool now = activeSelf_ && (!parent || parent->GetGameObject().activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  Engine& engine = Engine::Current();
  if (now) {
    for (size_t i = 0; i < components_.size(); ++i) engine.TryWake(*components_[i]);
  } else {
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshLive();
    engine.Routines().StopOwnedByObject(this);
  }
  const std::vector<Transform*> children = transform_->Children();
  for (Transform* child : children) child->GetGameObject().RefreshHierarchyActive();
}

void GameObject::OnParentChanged() {
  Transform* parent = transform_->Parent();
  if (parent) {
    scene_->RemoveRoot(this);
    Scene& target = parent->GetGameObject().GetScene();
    if (&target != scene_) {
      // Moving under an object of another scene moves ownership with it.
      Scene& from = *scene_;
      std::vector<GameObject*> tree{this};
      for (size_t i = 0; i < tree.size(); ++i)
        for (Transform* child : tree[i]->transform_->Children()) tree.push_back(&child->GetGameObject());
      for (GameObject* member : tree) target.Adopt(from.Release(member));
    }
  } else {
    scene_->AddRoot(this);
  }
  RefreshHierarchyActive();
}

int GameObject::RootIndex() const {
  const auto& roots = scene_->RootObjects();
  auto it = std::find(roots.begin(), roots.end(), this);
  return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

void GameObject::SetRootIndex(int index) {
  auto& roots = scene_->roots_;
  std::erase(roots, this);
  index = std::clamp(index, 0, static_cast<int>(roots.size()));
  roots.insert(roots.begin() + index, this);
}

void GameObject::RemoveComponent(Component* component) {
  std::erase_if(components_,
                [component](const std::unique_ptr<Component>& c) { return c.get() == component; });
}

}  // namespace hc::engine
