/*
 * Finds a free instance for a template name, or makes one, and takes objects back for reuse.
 * InstantiateFromPool searches poolObjects, falls back to a substitute or a new instance depending
 * on disabledRealInstantiate, and passes the entry to Take, which marks it used and activates it.
 * DestroyFromPool reverses that. The callbacks hold a handle rather than a pointer, so they can
 * outlive the pool.
 */
#include "game/carving/pool/PoolManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "game/carving/pool/IPoolObject.h"

namespace hc::carving {

std::function<void(engine::GameObject&)> PoolManager::DestroyActionOf(engine::Handle<PoolManager> pool) {
  return [pool](engine::GameObject& object) {
    if (PoolManager* p = pool.Get()) p->DestroyFromPool(object);
  };
}

PoolManager::SpawnFunc PoolManager::SpawnFuncOf(engine::Handle<PoolManager> pool) {
  return [pool](const std::string& name, const glm::vec3& position, const glm::quat& rotation,
                int type) -> engine::GameObject* {
    PoolManager* p = pool.Get();
    return p ? p->InstantiateFromPool(name, position, rotation, static_cast<PoolType>(type)) : nullptr;
  };
}

void PoolManager::Init() {
  // Set before the loops because InstantiateFromPool calls Init while this is false, which would
  // recurse without end.
  isInit = true;
  const bool keep = disabledRealInstantiate;
  disabledRealInstantiate = false;
  for (const PoolTypeObjects& type : poolTypes)
    for (const std::string& prefab : type.prefabsForPool)
      for (int i = 0; i < type.countPregenerateByPrefab; ++i)
        InstantiateFromPool(prefab, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), type.poolType);
  // Returned only after the loops: each instance stays used meanwhile, so a count of 3 makes three
  // objects instead of taking the first one three times.
  ReturnAllOf(nullptr);
  disabledRealInstantiate = keep;
}

engine::GameObject* PoolManager::Take(WaitPoolObject& entry, const std::string& templateName,
                                      const glm::vec3& position, const glm::quat& rotation) {
  engine::GameObject* object = entry.lifeObject.Get();
  if (!object) return nullptr;
  entry.isUsed = true;
  object->GetTransform().SetPosition(position);
  object->GetTransform().SetRotation(rotation);
  object->SetActive(true);
  entry.poolObject->Activate(templateName);
  return object;
}

engine::GameObject* PoolManager::InstantiateFromPool(const std::string& templateName,
                                                     const glm::vec3& position, const glm::quat& rotation,
                                                     PoolType poolType) {
  if (!isInit) Init();
  for (WaitPoolObject& entry : poolObjects)
    if (!entry.isUsed && entry.prefab == templateName && entry.lifeObject)
      return Take(entry, templateName, position, rotation);

  // With creation switched off, a free object of the same pool type serves instead, whatever its
  // template. At most 100 candidates are gathered, the size of processIndicies; with none free the
  // caller gets nullptr.
  if (disabledRealInstantiate) {
    int free = 0;
    for (size_t i = 0; i < poolObjects.size() && free < 100; ++i)
      if (!poolObjects[i].isUsed && poolObjects[i].poolType == poolType && poolObjects[i].lifeObject)
        processIndicies[free++] = static_cast<int>(i);
    if (free == 0) return nullptr;
    WaitPoolObject& entry = poolObjects[static_cast<size_t>(processIndicies[engine::Random::Range(0, free)])];
    return Take(entry, templateName, position, rotation);
  }

  engine::GameObject* made = engine::Templates::Instantiate(templateName);
  if (!made) return nullptr;
  auto* poolable = made->GetComponent<IPoolObject>();
  made->GetTransform().SetPosition(position);
  made->GetTransform().SetRotation(rotation);
  if (!poolable) return made;  // not poolable: a plain instance, destroyed when handed back
  made->GetTransform().SetParent(&GetTransform(), true);
  poolable->SetPooledObject(true);
  // Added as unused, then marked by Take. Growing the vector can move its entries, so no
  // WaitPoolObject reference may be kept across this call.
  poolObjects.push_back({templateName, engine::Handle<engine::GameObject>(made), poolable, false, poolType});
  return Take(poolObjects.back(), templateName, position, rotation);
}

void PoolManager::DestroyFromPool(engine::GameObject& currentObject) {
  // Matched by address; an object the pool does not hold falls through the loop and is destroyed.
  for (WaitPoolObject& entry : poolObjects) {
    if (entry.lifeObject.Get() != &currentObject) continue;
    entry.poolObject->Deactivate();
    currentObject.SetActive(false);
    entry.isUsed = false;
    return;
  }
  engine::GameObject::Destroy(&currentObject);
}

// A null name matches every entry, used or idle, so Deactivate can also run on objects already
// returned.
void PoolManager::ReturnAllOf(const std::string* templateName) {
  for (size_t i = 0; i < poolObjects.size(); ++i) {
    WaitPoolObject& entry = poolObjects[i];
    if (templateName && entry.prefab != *templateName) continue;
    if (engine::GameObject* object = entry.lifeObject.Get()) DestroyFromPool(*object);
  }
}

void PoolManager::AddObjectToPoolByType(const std::string& templateName, PoolType poolType) {
  for (PoolTypeObjects& type : poolTypes) {
    if (type.poolType != poolType) continue;
    type.prefabsForPool.push_back(templateName);
    const bool keep = disabledRealInstantiate;
    disabledRealInstantiate = false;
    // Free instances of this template are taken before new ones are made, so fewer than the count
    // may be added.
    for (int i = 0; i < type.countPregenerateByPrefab; ++i)
      InstantiateFromPool(templateName, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), poolType);
    ReturnAllOf(&templateName);
    disabledRealInstantiate = keep;
    return;
  }
}

// Objects are deactivated before they are destroyed. isInit stays true, so the next take does not
// pregenerate again.
void PoolManager::ClearPool() {
  ReturnAllOf(nullptr);
  for (WaitPoolObject& entry : poolObjects)
    if (engine::GameObject* object = entry.lifeObject.Get()) engine::GameObject::Destroy(object);
  poolObjects.clear();
}

}  // namespace hc::carving
