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
constexpr int kMaxFixedStepsPerFrame = 8;
constexpr int kMaxDestroyPasses = 16;
}  // namespace

Engine::Engine() {
  if (g_current) Log::Error("A second Engine was created; the newest one is current");
  g_current = this;
  scenes_.active_ = std::make_unique<Scene>("startup", -1);
  scenes_.persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
}

Engine::~Engine() {
  DestroyAllIn(*scenes_.active_);
  DestroyAllIn(*scenes_.persistent_);
  routines_.StopAll();
  delayed_.CancelAll();
  // Systems go in reverse order of creation: later ones may use earlier ones.
  while (!systems_.empty()) systems_.pop_back();
  if (g_current == this) g_current = nullptr;
}

Engine& Engine::Current() {
  return *g_current;
}
bool Engine::Exists() {
  return g_current != nullptr;
}

std::vector<Scene*> Engine::LoadedScenes() const {
  return {scenes_.active_.get(), scenes_.persistent_.get()};
}

void Engine::LogCallbackException(Component& component, const char* callback, const char* what) {
  Log::Error(std::string("Exception in ") + callback + " of " + component.GetGameObject().Name() + "/" +
             component.TypeName() + ": " + what);
}

Engine::BuildScope::BuildScope() {
  ++Current().buildDepth_;
}

Engine::BuildScope::~BuildScope() {
  Engine& engine = Current();
  if (--engine.buildDepth_ > 0) return;
  // Wake in creation order; waking may create more components, which wake at once.
  std::vector<Component*> pending = std::move(engine.pendingWake_);
  engine.pendingWake_.clear();
  for (Component* c : pending)
    if (!c->removed_) engine.TryWake(*c);
}

void Engine::Register(Component& component) {
  components_.push_back(&component);
  if (component.hooks_.update) updaters_.push_back(&component);
  if (component.hooks_.lateUpdate) lateUpdaters_.push_back(&component);
  if (component.hooks_.fixedUpdate) fixedUpdaters_.push_back(&component);
}

void Engine::TryWake(Component& c) {
  if (c.removed_ || !c.gameObject_->ActiveInHierarchy()) return;
  if (buildDepth_ > 0) {
    pendingWake_.push_back(&c);
    return;
  }
  if (!c.awoken_) {
    c.awoken_ = true;
    Guard(c, "Awake", [&c] { c.Awake(); });
  }
  c.RefreshLive();
}

void Engine::QueueStart(Component& c) {
  if (c.queuedForStart_) return;
  c.queuedForStart_ = true;
  pendingStart_.push_back(&c);
}

void Engine::QueueDestroy(GameObject& object) {
  std::vector<GameObject*> tree{&object};
  for (size_t i = 0; i < tree.size(); ++i) {
    tree[i]->pendingDestroy_ = true;
    for (Transform* child : tree[i]->GetTransform().Children()) tree.push_back(&child->GetGameObject());
  }
  destroyObjects_.emplace_back(&object);
}

void Engine::QueueDestroy(Component& component) {
  component.pendingDestroy_ = true;
  destroyComponents_.emplace_back(&component);
}

void Engine::TearDownObject(GameObject& object) {
  if (object.torn_) return;
  object.torn_ = true;
  object.pendingDestroy_ = true;
  const std::vector<Transform*> children = object.GetTransform().Children();
  for (Transform* child : children) TearDownObject(child->GetGameObject());
  for (auto& c : object.components_) {
    if (c->removed_) continue;
    if (c->live_) {
      c->live_ = false;
      Guard(*c, "OnDisable", [&c] { c->OnDisable(); });
    }
    if (c->awoken_) Guard(*c, "OnDestroy", [&c] { c->OnDestroy(); });
    c->removed_ = true;
  }
  routines_.StopOwnedByObject(&object);
  Transform& t = object.GetTransform();
  if (Transform* parent = t.Parent()) {
    if (!parent->GetGameObject().torn_) t.DetachFromParent();
  } else if (!unloadingScene_) {
    object.GetScene().RemoveRoot(&object);  // a whole scene going clears its root list at once
  }
}

void Engine::ProcessDestroyed() {
  for (int pass = 0; pass < kMaxDestroyPasses; ++pass) {
    if (destroyObjects_.empty() && destroyComponents_.empty()) return;
    std::vector<Handle<GameObject>> objects = std::move(destroyObjects_);
    std::vector<Handle<Component>> components = std::move(destroyComponents_);
    destroyObjects_.clear();
    destroyComponents_.clear();

    std::vector<Component*> singles;
    for (auto& h : components) {
      Component* c = h.Get();
      if (!c || c->removed_) continue;
      if (c->live_) {
        c->live_ = false;
        Guard(*c, "OnDisable", [c] { c->OnDisable(); });
      }
      if (c->awoken_) Guard(*c, "OnDestroy", [c] { c->OnDestroy(); });
      routines_.StopOwnedBy(c);
      c->removed_ = true;
      singles.push_back(c);
    }
    for (auto& h : objects)
      if (GameObject* o = h.Get()) TearDownObject(*o);

    PurgeRemoved();
    for (Component* c : singles)
      if (!c->gameObject_->torn_) c->gameObject_->RemoveComponent(c);
    for (Scene* scene : LoadedScenes())
      std::erase_if(scene->objects_, [](const std::unique_ptr<GameObject>& o) { return o->torn_; });
  }
  Log::Error("Destruction kept queueing more destruction; the rest waits for the next frame");
}

void Engine::PurgeRemoved() {
  auto removed = [](const Component* c) { return c->removed_; };
  for (auto* list :
       {&components_, &updaters_, &lateUpdaters_, &fixedUpdaters_, &pendingStart_, &pendingWake_})
    std::erase_if(*list, removed);
}

void Engine::DestroyAllIn(Scene& scene) {
  unloadingScene_ = true;
  const std::vector<GameObject*> roots = scene.RootObjects();
  for (GameObject* root : roots) TearDownObject(*root);
  for (const auto& object : scene.objects_) TearDownObject(*object);  // strays outside the root list
  unloadingScene_ = false;
  PurgeRemoved();
  scene.objects_.clear();
  scene.roots_.clear();
}

void Engine::LoadDueScene() {
  const int index = scenes_.TakeDueLoad();
  if (index < 0) return;
  std::shared_ptr<AsyncOperation> op = std::move(scenes_.pendingOp_);
  scenes_.pendingOp_.reset();

  for (auto& s : systems_) s->OnSceneUnloading(*scenes_.active_);
  DestroyAllIn(*scenes_.active_);
  const SceneManager::Entry& entry = scenes_.scenes_[static_cast<size_t>(index)];
  scenes_.active_ = std::make_unique<Scene>(entry.name, index);
  Scene& scene = *scenes_.active_;
  {
    BuildScope scope;
    try {
      entry.builder(scene);
    } catch (const std::exception& e) {
      Log::Error("Exception while building scene " + entry.name + ": " + e.what());
    }
  }
  for (auto& s : systems_) s->OnSceneLoaded(scene);
  if (op) {
    op->progress = 1.0f;
    op->isDone = true;
    if (op->completed) op->completed();
  }
  scenes_.sceneLoaded.Emit(scene, LoadSceneMode::Single);
}

template <class F>
void Engine::ForEachLive(std::vector<Component*>& list, const char* name, F&& call) {
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (c->live_ && c->started_) Guard(*c, name, [&] { call(c); });
  }
}

void Engine::RunFixedSteps() {
  const double step = time_.fixedDeltaTime;
  fixedAccumulator_ += time_.deltaTime;
  int steps = 0;
  while (fixedAccumulator_ + 1e-7 >= step && steps < kMaxFixedStepsPerFrame) {
    fixedAccumulator_ -= step;
    time_.fixedTime += step;
    time_.inFixedStep = true;
    for (auto& s : systems_) s->OnFixedStep(time_.fixedDeltaTime);
    ForEachLive(fixedUpdaters_, "FixedUpdate", [](Component* c) { c->FixedUpdate(); });
    time_.inFixedStep = false;
    ++steps;
  }
  if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = std::min(fixedAccumulator_, step);
}

void Engine::RunStarts() {
  // Starts queued by other Starts run in the same pass, before any Update of this frame.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    c->queuedForStart_ = false;
    if (c->removed_ || !c->live_ || c->started_) continue;
    c->started_ = true;
    Guard(*c, "Start", [c] { c->Start(); });
  }
  pendingStart_.clear();
}

void Engine::RunFrame(double realDelta) {
  if (!(realDelta >= 0.0) || std::isinf(realDelta)) realDelta = 0.0;
  time_.frameCount++;
  time_.realtimeSinceStartup += realDelta;
  time_.unscaledDeltaTime = static_cast<float>(realDelta);
  time_.unscaledTime += realDelta;
  time_.deltaTime = std::min(static_cast<float>(realDelta), time_.maximumDeltaTime) * time_.timeScale;
  time_.time += time_.deltaTime;

  for (auto& s : systems_) s->OnFrameBegin();
  RunFixedSteps();
  RunStarts();
  ForEachLive(updaters_, "Update", [](Component* c) { c->Update(); });
  routines_.ResumeFrameWaits(time_);
  delayed_.Run(time_);
  for (auto& s : systems_) s->OnTweens(time_);
  ForEachLive(lateUpdaters_, "LateUpdate", [](Component* c) { c->LateUpdate(); });
  for (auto& s : systems_) s->OnDraw();
  routines_.ResumeEndOfFrameWaits(time_);
  ProcessDestroyed();
  LoadDueScene();
  for (auto& s : systems_) s->OnFrameEnd();
}

void Engine::RunFrames(int frames, double step) {
  for (int i = 0; i < frames; ++i) RunFrame(step);
}

void Engine::RunFor(double seconds, double step) {
  const double end = time_.realtimeSinceStartup + seconds - 1e-9;
  while (time_.realtimeSinceStartup < end) RunFrame(step);
}

void Engine::Quit() {
  if (quitDone_) return;
  quitDone_ = true;
  app_.quitRequested = true;
  const std::vector<Component*> snapshot = components_;
  for (Component* c : snapshot)
    if (!c->removed_ && c->awoken_ && c->gameObject_->ActiveInHierarchy())
      Guard(*c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
  for (auto& s : systems_) s->OnApplicationQuit();
  Prefs::Save();
}

void Engine::SendApplicationFocus(bool focused) {
  if (app_.focused == focused) return;
  app_.focused = focused;
  const std::vector<Component*> snapshot = components_;
  for (Component* c : snapshot)
    if (!c->removed_ && c->awoken_ && c->gameObject_->ActiveInHierarchy())
      Guard(*c, "OnApplicationFocus", [c, focused] { c->OnApplicationFocus(focused); });
}

void Engine::SendApplicationPause(bool paused) {
  if (app_.paused == paused) return;
  app_.paused = paused;
  const std::vector<Component*> snapshot = components_;
  for (Component* c : snapshot)
    if (!c->removed_ && c->awoken_ && c->gameObject_->ActiveInHierarchy())
      Guard(*c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
}

}  // namespace hc::engine
