#pragma once
// A loaded scene: owns its objects. The engine keeps one active scene and one persistent scene
// for objects that survive scene loads.
#include <memory>
#include <string>
#include <vector>

namespace hc::engine {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return _name; }
  // Position in the build order; -1 for the persistent and the start-up scene.
  int BuildIndex() const { return _buildIndex; }
  // Root objects in sibling order.
  const std::vector<GameObject*>& RootObjects() const { return _roots; }
  const std::vector<std::unique_ptr<GameObject>>& AllObjects() const { return _objects; }
  int ObjectCount() const { return static_cast<int>(_objects.size()); }

 private:
  friend class GameObject;
  friend class Engine;
  friend class Transform;
  GameObject& Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject* object);
  void AddRoot(GameObject* object);
  void RemoveRoot(GameObject* object);

  std::string _name;
  int _buildIndex;
  std::vector<std::unique_ptr<GameObject>> _objects;
  std::vector<GameObject*> _roots;
};

}  // namespace hc::engine
