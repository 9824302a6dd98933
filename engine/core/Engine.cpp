/*
 * Drives the object world one frame at a time: RunFrame advances the clocks, runs the fixed steps
 * and the frame's hooks in a set order, and only then destroys objects and loads scenes. Hooks may
 * change the world while the lists are being walked, so starts, destruction and scene loads are
 * queued, and wake-ups are too while a BuildScope is open. Teardown marks components with
 * _removed, and PurgeRemoved drops them from the engine's raw pointer lists before their memory
 * goes.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"

namespace hc::engine {
namespace {
Engine* g_current = nullptr;
// Caps the catch-up work, so slow fixed steps cannot make each following frame longer still.
constexpr int kMaxFixedStepsPerFrame = 8;
constexpr int kMaxDestroyPasses = 16;
}  // namespace

Engine::Engine() {
  if (g_current) Log::Error("A second Engine was created; the newest one is current");
  g_current = this;
  _scenes._active = std::make_unique<Scene>("startup", -1);
  _scenes._persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
}

Engine::~Engine() {
  // Objects go before the systems, so their OnDisable and OnDestroy hooks still find the systems
  // alive.
  DestroyAllIn(*_scenes._active);
  DestroyAllIn(*_scenes._persistent);
  _routines.StopAll();
  _delayed.CancelAll();
  // Systems go in reverse order of creation: later ones may use earlier ones.
  while (!_systems.empty()) _systems.pop_back();
  // An older engine that dies must not unset a newer one.
  if (g_current == this) g_current = nullptr;
}

Engine& Engine::Current() {
  return *g_current;
}
bool Engine::Exists() {
  return g_current != nullptr;
}

std::vector<Scene*> Engine::LoadedScenes() const {
  return {_scenes._active.get(), _scenes._persistent.get()};
}

void Engine::LogCallbackException(Component& component, const char* callback, const char* what) {
  Log::Error(std::string("Exception in ") + callback + " of " + component.GetGameObject().Name() + "/" +
             component.TypeName() + ": " + what);
}

// Scopes nest. Wake-ups collect in _pendingWake until the outermost scope closes, so an Awake sees
// everything around it already built.
Engine::BuildScope::BuildScope() {
  ++Current()._buildDepth;
}

Engine::BuildScope::~BuildScope() {
  Engine& engine = Current();
  if (--engine._buildDepth > 0) return;
  // Wake in creation order; waking may create more components, which wake at once.
  std::vector<Component*> pending = std::move(engine._pendingWake);
  // Emptied explicitly after the move, because a scope opened by an Awake below fills this list
  // anew.
  engine._pendingWake.clear();
  for (Component* c : pending)
    if (!c->_removed) engine.TryWake(*c);
}

// The hook mask is read only here, so it has to be settled before registration.
void Engine::Register(Component& component) {
  _components.push_back(&component);
  if (component._hooks.update) _updaters.push_back(&component);
  if (component._hooks.lateUpdate) _lateUpdaters.push_back(&component);
  if (component._hooks.fixedUpdate) _fixedUpdaters.push_back(&component);
}

void Engine::TryWake(Component& c) {
  if (c._removed || !c._gameObject->ActiveInHierarchy()) return;
  if (_buildDepth > 0) {
    _pendingWake.push_back(&c);
    return;
  }
  if (!c._awoken) {
    // Set before the call so that re-entry cannot wake the component twice; RefreshLive needs it
    // too.
    c._awoken = true;
    Guard(c, "Awake", [&c] { c.Awake(); });
  }
  c.RefreshLive();
}

void Engine::QueueStart(Component& c) {
  if (c._queuedForStart) return;
  c._queuedForStart = true;
  _pendingStart.push_back(&c);
}

void Engine::QueueDestroy(GameObject& object) {
  std::vector<GameObject*> tree{&object};
  // The list grows while it is walked, hence the index. The whole subtree is marked at once, but
  // only its root is queued, since TearDownObject descends by itself.
  for (size_t i = 0; i < tree.size(); ++i) {
    tree[i]->_pendingDestroy = true;
    for (Transform* child : tree[i]->GetTransform().Children()) tree.push_back(&child->GetGameObject());
  }
  _destroyObjects.emplace_back(&object);
}

void Engine::QueueDestroy(Component& component) {
  component._pendingDestroy = true;
  _destroyComponents.emplace_back(&component);
}

// Children are torn down before the object's own components, so a parent's OnDestroy comes after
// theirs. Nothing is freed here; the callers purge what _torn and _removed mark.
void Engine::TearDownObject(GameObject& object) {
  if (object._torn) return;
  object._torn = true;
  object._pendingDestroy = true;
  // A copy, since hooks may reparent objects during the walk.
  const std::vector<Transform*> children = object.GetTransform().Children();
  for (Transform* child : children) TearDownObject(child->GetGameObject());
  for (auto& c : object._components) {
    if (c->_removed) continue;
    if (c->_live) {
      c->_live = false;
      Guard(*c, "OnDisable", [&c] { c->OnDisable(); });
    }
    if (c->_awoken) Guard(*c, "OnDestroy", [&c] { c->OnDestroy(); });
    c->_removed = true;
  }
  if (!_unloadingScene) _routines.StopOwnedByObject(&object);  // a whole scene stops its routines at once
  Transform& t = object.GetTransform();
  if (Transform* parent = t.Parent()) {
    // When the parent is going as well, the link dies with both, so only a surviving parent is
    // told.
    if (!parent->GetGameObject()._torn) t.DetachFromParent();
  } else if (!_unloadingScene) {
    object.GetScene().RemoveRoot(&object);  // a whole scene going clears its root list at once
  }
}

void Engine::ProcessDestroyed() {
  for (int pass = 0; pass < kMaxDestroyPasses; ++pass) {
    if (_destroyObjects.empty() && _destroyComponents.empty()) return;
    // The hooks below may queue more destruction, which lands in the emptied members and is
    // handled by the next pass.
    std::vector<Handle<GameObject>> objects = std::move(_destroyObjects);
    std::vector<Handle<Component>> components = std::move(_destroyComponents);
    _destroyObjects.clear();
    _destroyComponents.clear();

    std::vector<Component*> singles;
    for (auto& h : components) {
      Component* c = h.Get();
      // A component can be queued twice; the second entry stops here.
      if (!c || c->_removed) continue;
      if (c->_live) {
        c->_live = false;
        Guard(*c, "OnDisable", [c] { c->OnDisable(); });
      }
      if (c->_awoken) Guard(*c, "OnDestroy", [c] { c->OnDestroy(); });
      _routines.StopOwnedBy(c);
      c->_removed = true;
      singles.push_back(c);
    }
    for (auto& h : objects)
      if (GameObject* o = h.Get()) TearDownObject(*o);

    // The raw pointers must leave the engine's lists before the components behind them are freed.
    PurgeRemoved();
    // Torn objects take their components with them, so only those on surviving objects are removed
    // singly. This reads _gameObject and so has to come before the torn objects are erased.
    for (Component* c : singles)
      if (!c->_gameObject->_torn) c->_gameObject->RemoveComponent(c);
    for (Scene* scene : LoadedScenes())
      std::erase_if(scene->_objects, [](const std::unique_ptr<GameObject>& o) { return o->_torn; });
  }
  Log::Error("Destruction kept queueing more destruction; the rest waits for the next frame");
}

void Engine::PurgeRemoved() {
  auto removed = [](const Component* c) { return c->_removed; };
  for (auto* list :
       {&_components, &_updaters, &_lateUpdaters, &_fixedUpdaters, &_pendingStart, &_pendingWake})
    std::erase_if(*list, removed);
}

void Engine::DestroyAllIn(Scene& scene) {
  // While this is set, TearDownObject skips stopping routines and removing roots per object; both
  // happen once for the whole scene below.
  _unloadingScene = true;
  const std::vector<GameObject*> roots = scene.RootObjects();
  for (GameObject* root : roots) TearDownObject(*root);
  for (const auto& object : scene._objects) TearDownObject(*object);  // strays outside the root list
  _routines.StopOwnedByObjects([](const GameObject& owner) { return owner._torn; });
  _unloadingScene = false;
  PurgeRemoved();
  scene._objects.clear();
  scene._roots.clear();
}

void Engine::LoadDueScene() {
  const int index = _scenes.TakeDueLoad();
  if (index < 0) return;
  // Held locally, so the pending slot is already empty while the hooks below run.
  std::shared_ptr<AsyncOperation> op = std::move(_scenes._pendingOp);
  _scenes._pendingOp.reset();

  // Systems hear of the unloading while the old objects still exist, and of the new scene only
  // once its components have woken.
  for (auto& s : _systems) s->OnSceneUnloading(*_scenes._active);
  DestroyAllIn(*_scenes._active);
  const SceneManager::Entry& entry = _scenes._scenes[static_cast<size_t>(index)];
  _scenes._active = std::make_unique<Scene>(entry.name, index);
  Scene& scene = *_scenes._active;
  {
    // Closing this scope wakes the new components, even when the builder threw and left the scene
    // partly built.
    BuildScope scope;
    try {
      entry.builder(scene);
    } catch (const std::exception& e) {
      Log::Error("Exception while building scene " + entry.name + ": " + e.what());
    }
  }
  _timeScales.DropStale();
  for (auto& s : _systems) s->OnSceneLoaded(scene);
  if (op) {
    op->progress = 1.0f;
    op->isDone = true;
    if (op->completed) op->completed();
  }
  _scenes.sceneLoaded.Emit(scene, LoadSceneMode::Single);
}

template <class F>
void Engine::ForEachLive(std::vector<Component*>& list, const char* name, F&& call) {
  // The count is fixed and the list indexed because a callback may register components: that can
  // move the storage, and the newcomers wait for the next walk.
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (c->_live && c->_started) Guard(*c, name, [&] { call(c); });
  }
}

template <class F>
void Engine::ForEachAwakeActive(const char* name, F&& call) {
  // Over a copy: a callback may add components, and those have not been told anything yet.
  const std::vector<Component*> snapshot = _components;
  for (Component* c : snapshot)
    if (!c->_removed && c->_awoken && c->_gameObject->ActiveInHierarchy()) Guard(*c, name, [&] { call(c); });
}

void Engine::RunFixedSteps() {
  const double step = _time.fixedDeltaTime;
  _fixedAccumulator += _time.deltaTime;
  int steps = 0;
  // The small slack absorbs rounding in the sum. With a step of 0.02 and 0.05 accumulated, two
  // steps run and 0.01 carries over.
  while (_fixedAccumulator + 1e-7 >= step && steps < kMaxFixedStepsPerFrame) {
    _fixedAccumulator -= step;
    _time.fixedTime += step;
    _time.inFixedStep = true;
    for (auto& s : _systems) s->OnFixedStep(_time.fixedDeltaTime);
    ForEachLive(_fixedUpdaters, "FixedUpdate", [](Component* c) { c->FixedUpdate(); });
    _time.inFixedStep = false;
    ++steps;
  }
  // At the cap, the backlog is cut to one step at most: 0.3 accumulated at 0.02 leaves 0.14 after
  // eight steps, which becomes 0.02.
  if (steps == kMaxFixedStepsPerFrame) _fixedAccumulator = std::min(_fixedAccumulator, step);
}

void Engine::RunStarts() {
  // Starts queued by other Starts run in the same pass, before any Update of this frame.
  for (size_t i = 0; i < _pendingStart.size(); ++i) {
    Component* c = _pendingStart[i];
    // Cleared before the checks, so a component disabled ahead of its Start can be queued again
    // when it is next enabled.
    c->_queuedForStart = false;
    if (c->_removed || !c->_live || c->_started) continue;
    c->_started = true;
    Guard(*c, "Start", [c] { c->Start(); });
  }
  _pendingStart.clear();
}

void Engine::RunFrame(double realDelta) {
  // The negated comparison also catches NaN, so NaN, negative and infinite deltas give a frame of
  // zero length.
  if (!(realDelta >= 0.0) || std::isinf(realDelta)) realDelta = 0.0;
  _time.frameCount++;
  _time.realtimeSinceStartup += realDelta;
  _time.unscaledDeltaTime = static_cast<float>(realDelta);
  _time.unscaledTime += realDelta;
  // Clamped first, then scaled: a 2 s stall with a maximum of 0.1 and a scale of 0.5 moves game
  // time by 0.05, while the real and unscaled clocks take the full 2 s.
  _time.deltaTime = std::min(static_cast<float>(realDelta), _time.maximumDeltaTime) * _time.timeScale;
  _time.time += _time.deltaTime;

  for (auto& s : _systems) s->OnFrameBegin();
  RunFixedSteps();
  // Starts follow the fixed steps, so a component gets its first FixedUpdate no earlier than the
  // frame after its Start.
  RunStarts();
  ForEachLive(_updaters, "Update", [](Component* c) { c->Update(); });
  _routines.ResumeFrameWaits(_time);
  _delayed.Run(_time);
  for (auto& s : _systems) s->OnTweens(_time);
  ForEachLive(_lateUpdaters, "LateUpdate", [](Component* c) { c->LateUpdate(); });
  for (auto& s : _systems) s->OnDraw();
  _routines.ResumeEndOfFrameWaits(_time);
  // This and the scene load free objects, so they wait until the frame's walks over the component
  // lists are over.
  ProcessDestroyed();
  LoadDueScene();
  for (auto& s : _systems) s->OnFrameEnd();
}

void Engine::RunFrames(int frames, double step) {
  for (int i = 0; i < frames; ++i) RunFrame(step);
}

void Engine::RunFor(double seconds, double step) {
  // Ten steps of 0.1 sum to just under 1.0, so from a clock at zero the slack ends RunFor(1.0,
  // 0.1) after ten frames, not eleven. The step must be above zero, or the clock never reaches the
  // end.
  const double end = _time.realtimeSinceStartup + seconds - 1e-9;
  while (_time.realtimeSinceStartup < end) RunFrame(step);
}

void Engine::Quit() {
  if (_quitDone) return;
  _quitDone = true;
  _app.quitRequested = true;
  ForEachAwakeActive("OnApplicationQuit", [](Component* c) { c->OnApplicationQuit(); });
  for (auto& s : _systems) s->OnApplicationQuit();
  // Saved last, so that values written by the quit hooks are included.
  Prefs::Save();
}

void Engine::SendApplicationFocus(bool focused) {
  if (_app.focused == focused) return;
  // Stored before the hooks run, so Application::IsFocused already gives the new value inside
  // them.
  _app.focused = focused;
  ForEachAwakeActive("OnApplicationFocus", [focused](Component* c) { c->OnApplicationFocus(focused); });
}

void Engine::SendApplicationPause(bool paused) {
  if (_app.paused == paused) return;
  _app.paused = paused;
  ForEachAwakeActive("OnApplicationPause", [paused](Component* c) { c->OnApplicationPause(paused); });
}

}  // namespace hc::engine
