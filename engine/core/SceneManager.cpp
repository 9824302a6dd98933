/*
 * Holds the registered scenes and at most one pending load. The load methods only check the scene
 * and record a request; TakeDueLoad, called once per frame, counts down and hands out the index
 * when it is due.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace hc::engine {

void SceneManager::Register(const std::string& name, Builder builder) {
  const int index = IndexOf(name);
  if (index >= 0) {
    // Replacing the builder in place keeps the scene's build index.
    _scenes[static_cast<size_t>(index)].builder = std::move(builder);
    return;
  }
  _scenes.push_back({name, std::move(builder)});
}

int SceneManager::IndexOf(const std::string& name) const {
  for (size_t i = 0; i < _scenes.size(); ++i)
    if (_scenes[i].name == name) return static_cast<int>(i);
  return -1;
}

std::string SceneManager::NameOf(int index) const {
  if (index < 0 || index >= SceneCountInBuild()) return {};
  return _scenes[static_cast<size_t>(index)].name;
}

void SceneManager::LoadScene(const std::string& name) {
  const int index = IndexOf(name);
  if (index < 0) {
    Log::Error("Scene '" + name + "' couldn't be loaded: it is not registered");
    return;
  }
  Request(index, nullptr);
}

void SceneManager::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= SceneCountInBuild()) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
    return;
  }
  Request(buildIndex, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  const int index = IndexOf(name);
  if (index < 0) {
    Log::Error("Scene '" + name + "' couldn't be loaded: it is not registered");
    // The caller still gets an operation to look at, already cancelled.
    op->cancelled = true;
    return op;
  }
  Request(index, op);
  return op;
}

void SceneManager::Request(int index, std::shared_ptr<AsyncOperation> op) {
  // A newer request replaces the older one, whose holder learns of it through this flag.
  if (_pendingOp && _pendingOp != op) _pendingOp->cancelled = true;
  _pending = index;
  _pendingOp = std::move(op);
  _pendingFrames = _pendingOp ? kAsyncFrames : 0;
}

// A plain load is due on the first call. An asynchronous one starts at 3: the first two calls set
// progress to 0.3 and 0.6 and return -1, the third sets 0.9 and returns the index.
int SceneManager::TakeDueLoad() {
  if (_pending < 0) return -1;
  if (_pendingFrames > 0) {
    --_pendingFrames;
    if (_pendingOp)
      _pendingOp->progress = 0.9f * static_cast<float>(kAsyncFrames - _pendingFrames) / kAsyncFrames;
    if (_pendingFrames > 0) return -1;
  }
  const int index = _pending;
  _pending = -1;
  return index;
}

Scene& SceneManager::ActiveScene() const {
  return *_active;
}
Scene& SceneManager::PersistentScene() const {
  return *_persistent;
}

}  // namespace hc::engine
