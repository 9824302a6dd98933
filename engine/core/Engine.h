#pragma once
// The frame loop and everything it owns: scenes, components, routines, delayed calls, templates,
// clocks and the subsystems. Exactly one Engine exists at a time; game code reaches it through the
// static facades (Time, Application, SceneLoader, Templates, ...) or Engine::Current().
//
// A frame, in order:
//   systems' OnFrameBegin (input)
//   fixed steps: systems' OnFixedStep (physics and trigger callbacks), then FixedUpdate
//   Start for components that have not started, then Update
//   routines waiting for a frame, for time or for a condition
//   delayed calls
//   systems' OnTweens
//   LateUpdate
//   systems' OnDraw
//   routines waiting for the end of the frame
//   deferred destruction, then a pending scene load
//   systems' OnFrameEnd
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/TimeScaleOwner.h"

namespace hc::engine {

class Component;
class GameObject;
class Scene;

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool Exists();

  // Runs one frame; `realDeltaSeconds` is the wall time since the previous frame (headless runs
  // pass a fixed 1/60).
  void RunFrame(double realDeltaSeconds);
  // Runs `frames` frames of `step` seconds each; a helper for tests and tools.
  void RunFrames(int frames, double step = 1.0 / 60.0);
  // Advances simulated time in frames of `step` until `seconds` have passed.
  void RunFor(double seconds, double step = 1.0 / 60.0);
  // The quit path: OnApplicationQuit on every woken component and system, preferences saved.
  void Quit();
  // Loads a requested scene right away instead of at the end of a frame (start-up).
  void LoadPendingSceneNow() { LoadDueScene(); }
  bool HasQuit() const { return _quitDone; }

  void SendApplicationFocus(bool focused);
  void SendApplicationPause(bool paused);

  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *system;
    _systems.push_back(std::move(system));
    return ref;
  }
  template <class T>
  T* GetSystem() const {
    for (const auto& s : _systems)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }
  // The running engine's system of that type, or null when there is no engine or no such system.
  template <class T>
  static T* TryGetSystem() {
    return Exists() ? Current().GetSystem<T>() : nullptr;
  }

  SceneManager& Scenes() { return _scenes; }
  RoutineScheduler& Routines() { return _routines; }
  DelayedCalls& Delayed() { return _delayed; }
  std::map<std::string, Templates::Builder>& TemplateBuilders() { return _templates; }
  const TimeState& Clock() const { return _time; }
  TimeState& MutableClock() { return _time; }
  // Pauses and slow motion ask here instead of setting the clock's scale themselves.
  TimeScaleOwner& TimeScales() { return _timeScales; }
  ApplicationInfo& App() { return _app; }

  // Every component alive in the loaded scenes, in creation order.
  const std::vector<Component*>& AllComponents() const { return _components; }
  // The loaded scenes: the active one first, then the persistent one.
  std::vector<Scene*> LoadedScenes() const;

  // While a BuildScope is open, new components wait to wake until the outermost scope closes.
  class BuildScope {
   public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
  };

  // Runs a component callback; an escaping exception is logged with the object's and the
  // component's names and the frame goes on.
  template <class F>
  static void Guard(Component& component, const char* callback, F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      LogCallbackException(component, callback, e.what());
    } catch (...) {
      LogCallbackException(component, callback, "unknown exception");
    }
  }

 private:
  friend class GameObject;
  friend class Component;
  static void LogCallbackException(Component& component, const char* callback, const char* what);

  void Register(Component& component);
  void TryWake(Component& component);
  void WakeObjectTree(GameObject& object);
  void QueueStart(Component& component);
  void QueueDestroy(GameObject& object);
  void QueueDestroy(Component& component);
  void ProcessDestroyed();
  void TearDownObject(GameObject& object);
  void LoadDueScene();
  void DestroyAllIn(Scene& scene);
  void PurgeRemoved();

  void RunFixedSteps();
  void RunStarts();
  template <class F>
  void ForEachLive(std::vector<Component*>& list, const char* name, F&& call);
  // Application events go to every woken component on an active object, enabled or not.
  template <class F>
  void ForEachAwakeActive(const char* name, F&& call);

  TimeState _time;
  TimeScaleOwner _timeScales{_time};
  ApplicationInfo _app;
  SceneManager _scenes;
  RoutineScheduler _routines;
  DelayedCalls _delayed;
  std::map<std::string, Templates::Builder> _templates;
  std::vector<std::unique_ptr<EngineSystem>> _systems;

  std::vector<Component*> _components;
  std::vector<Component*> _updaters;
  std::vector<Component*> _lateUpdaters;
  std::vector<Component*> _fixedUpdaters;
  std::vector<Component*> _pendingStart;
  std::vector<Component*> _pendingWake;
  std::vector<Handle<GameObject>> _destroyObjects;
  std::vector<Handle<Component>> _destroyComponents;
  int _buildDepth = 0;
  double _fixedAccumulator = 0.0;
  bool _quitDone = false;
  bool _unloadingScene = false;
};

}  // namespace hc::engine
