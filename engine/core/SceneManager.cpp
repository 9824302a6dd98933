#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace hc::engine {

void SceneManager::Register(const std::string& name, Builder builder) {
  const int index = IndexOf(name);
  if (index >= 0) {
    scenes_[static_cast<size_t>(index)].builder = std::move(builder);
    return;
  }
  scenes_.push_back({name, std::move(builder)});
}

int SceneManager::IndexOf(const std::string& name) const {
  for (size_t i = 0; i < scenes_.size(); ++i)
    if (scenes_[i].name == name) return static_cast<int>(i);
  return -1;
}

std::string SceneManager::NameOf(int index) const {
  if (index < 0 || index >= SceneCountInBuild()) return {};
  return scenes_[static_cast<size_t>(index)].name;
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
    op->cancelled = true;
    return op;
  }
  Request(index, op);
  return op;
}

void SceneManager::Request(int index, std::shared_ptr<AsyncOperation> op) {
  if (pendingOp_ && pendingOp_ != op) pendingOp_->cancelled = true;
  pending_ = index;
  pendingOp_ = std::move(op);
  pendingFrames_ = pendingOp_ ? kAsyncFrames : 0;
}

int SceneManager::TakeDueLoad() {
  if (pending_ < 0) return -1;
  if (pendingFrames_ > 0) {
    --pendingFrames_;
    if (pendingOp_)
      pendingOp_->progress = 0.9f * static_cast<float>(kAsyncFrames - pendingFrames_) / kAsyncFrames;
    if (pendingFrames_ > 0) return -1;
  }
  const int index = pending_;
  pending_ = -1;
  return index;
}

Scene& SceneManager::ActiveScene() const {
  return *active_;
}
Scene& SceneManager::PersistentScene() const {
  return *persistent_;
}

}  // namespace hc::engine
