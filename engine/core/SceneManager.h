#pragma once
// Scenes registered by name in build order, each with a builder that creates its objects.
// Loads replace the active scene at the end of the frame; the persistent scene is kept.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Signal.h"

namespace hc::engine {

class Scene;

enum class LoadSceneMode { Single = 0 };

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  // Frames an asynchronous load takes before it activates.
  static constexpr int kAsyncFrames = 3;

  void Register(const std::string& name, Builder builder);
  int SceneCountInBuild() const { return static_cast<int>(_scenes.size()); }
  int IndexOf(const std::string& name) const;  // -1 when unknown
  std::string NameOf(int index) const;         // empty when out of range
  bool IsRegistered(const std::string& name) const { return IndexOf(name) >= 0; }

  // Unknown names or indices are logged and ignored. The latest request wins.
  void LoadScene(const std::string& name);
  void LoadScene(int buildIndex);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

  Scene& ActiveScene() const;
  Scene& PersistentScene() const;
  bool HasPendingLoad() const { return _pending >= 0; }

  // Fires after the new scene's objects are awake and enabled.
  Signal<Scene&, LoadSceneMode> sceneLoaded;

 private:
  friend class Engine;
  struct Entry {
    std::string name;
    Builder builder;
  };
  void Request(int index, std::shared_ptr<AsyncOperation> op);
  // Called by the engine each frame; returns the index to load now, or -1.
  int TakeDueLoad();

  std::vector<Entry> _scenes;
  int _pending = -1;
  int _pendingFrames = 0;
  std::shared_ptr<AsyncOperation> _pendingOp;
  std::unique_ptr<Scene> _active;
  std::unique_ptr<Scene> _persistent;
};

}  // namespace hc::engine
