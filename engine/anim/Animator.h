#pragma once
// Plays an AnimatorController on an object: keeps the parameter values, the current state and its
// time, takes transitions and fires events. Drawing the pose is not its business; renderers and
// game code read CurrentState() and NormalizedTime().
//
//   animator.SetTrigger("Dead");  animator.SetInteger("index", 3);  animator.SetSpeed(0);  // pause
//   animator.BindEvent("OnFall", [this] { ... });
//
// Each Update: transitions are checked (a trigger is used up by the transition it fires), then the
// state's time advances by frame time x speed x the state's speed and the events whose time was
// passed fire in order. Setting an unknown parameter, or one of another type, is logged and ignored.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace hc::engine {

class Animator : public Component {
 public:
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* Controller() const { return _controller.get(); }

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  void SetInteger(const std::string& name, int value);
  void SetFloat(const std::string& name, float value);
  bool GetBool(const std::string& name) const;  // triggers read as set / not set
  int GetInteger(const std::string& name) const;
  float GetFloat(const std::string& name) const;

  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  // Unscaled frame time instead of game time, for UI that plays while the game is paused.
  void SetUnscaledTime(bool unscaled) { _unscaled = unscaled; }

  const std::string& CurrentState() const { return _state; }
  bool IsInState(const std::string& name) const { return _state == name; }
  // Time in the state over its length; keeps growing across loops (1.5 = halfway in the second).
  float NormalizedTime() const;
  // Jumps to a state at a normalised time; events before that time do not fire.
  void Play(const std::string& state, float normalizedTime = 0.0f);

  void BindEvent(const std::string& function, std::function<void()> callback);

  // Advances by `seconds` (before speed); Update calls it with the frame time.
  void Advance(float seconds);
  void Update() override;

 private:
  float* Value(const std::string& name, AnimatorParameterType type, const char* action);
  bool Holds(const AnimatorCondition& condition) const;
  bool TryTransitions();
  void Enter(const std::string& state, float normalizedTime);
  void FireEvents(float toNormalized);

  std::shared_ptr<const AnimatorController> _controller;
  std::map<std::string, float, std::less<>> _values;
  std::map<std::string, std::function<void()>, std::less<>> _handlers;
  std::string _state;
  const AnimatorState* _stateDef = nullptr;
  float _time = 0.0f;         // seconds in the state, after speeds
  float _eventCursor = 0.0f;  // normalised time up to which events have fired
  long long _entries = 0;     // bumps on every state change, so events stop when one changes state
  std::set<std::string> _warned;
  float _speed = 1.0f;
  bool _unscaled = false;
};

}  // namespace hc::engine
