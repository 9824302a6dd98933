#pragma once
// A behaviour attached to a GameObject. The engine calls the lifecycle hooks below; override the
// ones you need. Hooks are public so physics, tests and tools can deliver events directly.
//
// Order: Awake once when the object is first active (after the whole template or scene is built),
// OnEnable each time it becomes active and enabled, Start once before its first Update, then
// FixedUpdate / Update / LateUpdate every frame while active and enabled; OnDisable when that ends;
// OnDestroy at the end of the frame it was destroyed in (only if it had woken).
#include <cstddef>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace hc::engine {

class GameObject;
class Transform;
class Collider;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  // Components come from a pool so the per-frame passes walk memory that sits close together.
  static void* operator new(std::size_t size);
  static void operator delete(void* pointer, std::size_t size);

  GameObject& GetGameObject() const { return *_gameObject; }
  Transform& GetTransform() const;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return _live; }

  // Defined in GameObject.h.
  template <class T>
  T* GetComponent() const;

  // Runs the routine at once up to its first wait. Stops when the object is destroyed or
  // deactivated; a component on an inactive object cannot start one (logged, invalid handle).
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

  // Demangled C++ type name, used in logs and by singleton lookups.
  std::string TypeName() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Engine;
  // Brings OnEnable/OnDisable in line with enabled && active in hierarchy.
  void RefreshLive();

  struct HookMask {
    bool update = true;
    bool lateUpdate = true;
    bool fixedUpdate = true;
  };
  HookMask _hooks;
  GameObject* _gameObject = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _live = false;
  bool _started = false;
  bool _queuedForStart = false;
  bool _removed = false;  // out of the engine's registry; memory freed right after
};

}  // namespace hc::engine
