#pragma once
// Keeps instances of the effect templates (crumbs, flying coins) and hands them out again instead
// of creating and destroying objects many times a second. Callers get its two operations as
// callbacks; templates are named engine templates.
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/carving/pool/PoolTypeObjects.h"

namespace hc::engine {
class GameObject;
}

namespace hc::carving {

class IPoolObject;

class PoolManager : public engine::Component {
 public:
  struct WaitPoolObject {
    std::string prefab;
    engine::Handle<engine::GameObject> lifeObject;
    IPoolObject* poolObject = nullptr;
    bool isUsed = false;
    PoolType poolType = PoolType::Part;
  };

  using SpawnFunc = std::function<engine::GameObject*(
      const std::string& templateName, const glm::vec3& position, const glm::quat& rotation, int poolType)>;
  // What a controller is handed to reach the pool; both do nothing once the pool is gone.
  static std::function<void(engine::GameObject&)> DestroyActionOf(engine::Handle<PoolManager> pool);
  static SpawnFunc SpawnFuncOf(engine::Handle<PoolManager> pool);

  void Init();
  engine::GameObject* InstantiateFromPool(const std::string& templateName, const glm::vec3& position,
                                          const glm::quat& rotation, PoolType poolType);
  void DestroyFromPool(engine::GameObject& currentObject);
  void AddObjectToPoolByType(const std::string& templateName, PoolType poolType);
  void ClearPool();

  const std::vector<WaitPoolObject>& PoolObjects() const { return poolObjects; }
  bool IsInit() const { return isInit; }

  // Configured fields.
  std::vector<PoolTypeObjects> poolTypes;
  bool disabledRealInstantiate = false;

 private:
  engine::GameObject* Take(WaitPoolObject& entry, const std::string& templateName, const glm::vec3& position,
                           const glm::quat& rotation);
  void ReturnAllOf(const std::string* templateName);

  std::vector<WaitPoolObject> poolObjects;
  int processIndicies[100] = {};
  bool isInit = false;
};

}  // namespace hc::carving
