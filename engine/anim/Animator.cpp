/*
 * Runs a state machine described by a shared, read-only controller. Parameters of every type are
 * kept as floats in one map, and the setters only write there; the effect comes when Advance next
 * tests the transitions. Advance then moves the state's clock and fires the events it passed.
 * Enter is the one way into a state: it sets the clock and the event cursor and raises the entry
 * count, by which FireEvents notices that a handler has switched state.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace hc::engine {
namespace {

const char* TypeWord(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Trigger:
      return "trigger";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Int:
      return "int";
    case AnimatorParameterType::Float:
      return "float";
  }
  return "parameter";
}

}  // namespace

// The old values go first so that no parameter of the former controller lingers. The first state
// listed becomes the starting one; with no controller or no states _stateDef stays null and
// Advance does nothing. Event handlers are kept. _stateDef points into the controller, which
// _controller keeps alive.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  _controller = std::move(controller);
  _values.clear();
  _state.clear();
  _stateDef = nullptr;
  if (!_controller) return;
  for (const AnimatorParameter& p : _controller->parameters) _values[p.name] = p.defaultValue;
  if (!_controller->states.empty()) Enter(_controller->states.front().name, 0.0f);
}

// Gives the stored value only if the controller declares the name with this very type; otherwise
// it warns and returns null, and the setter drops the write.
float* Animator::Value(const std::string& name, AnimatorParameterType type, const char* action) {
  const AnimatorParameter* p = _controller ? _controller->FindParameter(name) : nullptr;
  if (!p || p->type != type) {
    Log::Warning(std::string("Animator: ") + action + ": no " + TypeWord(type) + " parameter '" + name + "'");
    return nullptr;
  }
  return &_values[name];
}

void Animator::SetTrigger(const std::string& name) {
  if (float* v = Value(name, AnimatorParameterType::Trigger, "SetTrigger")) *v = 1.0f;
}
void Animator::ResetTrigger(const std::string& name) {
  if (float* v = Value(name, AnimatorParameterType::Trigger, "ResetTrigger")) *v = 0.0f;
}
void Animator::SetBool(const std::string& name, bool value) {
  if (float* v = Value(name, AnimatorParameterType::Bool, "SetBool")) *v = value ? 1.0f : 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) {
  if (float* v = Value(name, AnimatorParameterType::Int, "SetInteger")) *v = static_cast<float>(value);
}
void Animator::SetFloat(const std::string& name, float value) {
  // A stored NaN would fail Greater, Less and Equals yet satisfy NotEqual, so it is turned away
  // here.
  if (!std::isfinite(value)) {
    Log::Warning("Animator: SetFloat: '" + name + "' given a value that is not a number; ignored");
    return;
  }
  if (float* v = Value(name, AnimatorParameterType::Float, "SetFloat")) *v = value;
}

bool Animator::GetBool(const std::string& name) const {
  const auto it = _values.find(name);
  return it != _values.end() && it->second != 0.0f;
}
// The getters do not check the type: a float of 2.6 reads as 3 here, and an unknown name gives 0
// without a warning.
int Animator::GetInteger(const std::string& name) const {
  const auto it = _values.find(name);
  return it == _values.end() ? 0 : static_cast<int>(std::lround(it->second));
}
float Animator::GetFloat(const std::string& name) const {
  const auto it = _values.find(name);
  return it == _values.end() ? 0.0f : it->second;
}

// Not wrapped for looping states: 5 seconds into a 2 second loop gives 2.5, two whole loops and a
// half. A state without length counts as finished, 1, and no state gives 0.
float Animator::NormalizedTime() const {
  if (!_stateDef || _stateDef->length <= 0.0f) return _stateDef ? 1.0f : 0.0f;
  return _time / _stateDef->length;
}

void Animator::Enter(const std::string& state, float normalizedTime) {
  const AnimatorState* def = _controller ? _controller->FindState(state) : nullptr;
  if (!def) {
    Log::Warning("Animator: no state '" + state + "'");
    return;
  }
  _state = def->name;
  _stateDef = def;
  _time = std::max(normalizedTime, 0.0f) * def->length;
  // Events exactly at the entry time fire on entry at 0, not when jumping into the middle.
  _eventCursor = normalizedTime > 0.0f ? normalizedTime : -1e-6f;
  // Counts re-entry into the same state too, which comparing state names would miss.
  ++_entries;
}

void Animator::Play(const std::string& state, float normalizedTime) {
  Enter(state, normalizedTime);
}

void Animator::BindEvent(const std::string& function, std::function<void()> callback) {
  _handlers[function] = std::move(callback);
}

bool Animator::Holds(const AnimatorCondition& c) const {
  const auto it = _values.find(c.parameter);
  // An unknown parameter fails every mode, even IfNot and NotEqual.
  if (it == _values.end()) return false;
  const float v = it->second;
  switch (c.mode) {
    case AnimatorCondition::Mode::If:
      return v != 0.0f;
    case AnimatorCondition::Mode::IfNot:
      return v == 0.0f;
    case AnimatorCondition::Mode::Greater:
      return v > c.threshold;
    case AnimatorCondition::Mode::Less:
      return v < c.threshold;
    case AnimatorCondition::Mode::Equals:
      return v == c.threshold;
    case AnimatorCondition::Mode::NotEqual:
      return v != c.threshold;
  }
  return false;
}

// Takes at most one transition a call, the first in list order that qualifies; an empty from
// matches any state.
bool Animator::TryTransitions() {
  if (!_controller || !_stateDef) return false;
  for (const AnimatorTransition& t : _controller->transitions) {
    if (!t.from.empty() && t.from != _state) continue;
    if (t.conditions.empty() && !t.hasExitTime) continue;  // would fire every frame
    bool usesTrigger = false;
    for (const AnimatorCondition& c : t.conditions) {
      const AnimatorParameter* p = _controller->FindParameter(c.parameter);
      if (p && p->type == AnimatorParameterType::Trigger) usesTrigger = true;
    }
    // From any state, a condition that stays true must not restart the state it led to each frame.
    if (t.from.empty() && t.to == _state && !usesTrigger) continue;
    // Because the time is not wrapped, a looping state past its exit time stays eligible in later
    // loops.
    if (t.hasExitTime && NormalizedTime() < t.exitTime) continue;
    bool all = true;
    for (const AnimatorCondition& c : t.conditions) all = all && Holds(c);
    if (!all) continue;
    // Triggers are used up only by the transition taken; one that matches nothing yet stays set
    // until it is used or reset.
    for (const AnimatorCondition& c : t.conditions) {
      const AnimatorParameter* p = _controller->FindParameter(c.parameter);
      if (p && p->type == AnimatorParameterType::Trigger) _values[c.parameter] = 0.0f;
    }
    Enter(t.to, 0.0f);
    return true;
  }
  return false;
}

// Fires events after the cursor and up to and including to, so adjoining spans never fire one
// twice. In a loop going from 0.9 to 1.2, an event at 0.1 is tried as 0.1, rejected, then as 1.1,
// fired.
void Animator::FireEvents(float to) {
  const long long entry = _entries;
  const std::string state = _state;
  const float from = _eventCursor;
  // Moved before any handler runs, so that a handler calling Play keeps the cursor Enter sets; the
  // name and start are held in locals for the same reason.
  _eventCursor = to;
  const bool loop = _stateDef->loop;
  const long long firstLoop = loop ? static_cast<long long>(std::floor(std::max(from, 0.0f))) : 0;
  const long long lastLoop = loop ? static_cast<long long>(std::floor(to)) : 0;
  for (long long k = firstLoop; k <= lastLoop; ++k) {
    for (const AnimationEvent& e : _controller->events) {
      if (e.state != state) continue;
      const float at = static_cast<float>(k) + e.normalizedTime;
      if (!(at > from && at <= to)) continue;
      const auto h = _handlers.find(e.function);
      if (h != _handlers.end() && h->second) {
        h->second();
        if (_entries != entry) return;  // the event changed the state
      } else if (_warned.insert(e.function).second) {
        Log::Warning("Animator: event '" + e.function + "' has no receiver");
      }
    }
  }
}

void Animator::Advance(float seconds) {
  if (!_controller || !_stateDef) return;
  // Tested before time is added, so the state entered gets this frame's step at its own speed,
  // while an exit time reached below is noticed on the next call.
  TryTransitions();
  const float dt = seconds * _speed * _stateDef->speed;
  if (dt > 0.0f && std::isfinite(dt)) {
    _time += dt;
    // Holding the clock at the end keeps normalised time at 1, so the cursor is not passed again
    // and events do not repeat.
    if (!_stateDef->loop && _time > _stateDef->length) _time = _stateDef->length;
  }
  const float now = NormalizedTime();
  if (now > _eventCursor) FireEvents(now);
}

void Animator::Update() {
  Advance(_unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

}  // namespace hc::engine
