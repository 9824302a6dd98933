#pragma once
// The shared description of an animation state machine: parameters with defaults, states with a
// length, transitions on parameters and timed events. Many Animators play one controller.
//
//   auto c = std::make_shared<AnimatorController>();
//   c->AddTrigger("Dead");  c->AddBool("IsRun");
//   c->AddState("Idle", 1.0f, true);  c->AddState("Death", 0.8f, false);
//   c->AddTransition("", "Death", {{"Dead"}});                 // "" is any state
//   c->AddEvent("Death", 0.5f, "OnFall");                        // Animator::BindEvent("OnFall", ...)
#include <string>
#include <vector>

namespace hc::engine {

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  float defaultValue = 0.0f;  // bools and ints are stored as floats
};

struct AnimatorState {
  std::string name;
  float length = 1.0f;  // seconds at speed 1
  bool loop = true;
  float speed = 1.0f;
};

struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  std::string parameter;
  Mode mode = Mode::If;  // triggers and bools: If / IfNot; numbers compare with `threshold`
  float threshold = 0.0f;
};

struct AnimatorTransition {
  std::string from;  // "" for any state
  std::string to;
  std::vector<AnimatorCondition> conditions;  // all must hold
  // With an exit time the transition waits until the state's normalised time reaches it.
  bool hasExitTime = false;
  float exitTime = 1.0f;
};

struct AnimationEvent {
  std::string state;
  float normalizedTime = 0.0f;  // within one loop of the state, [0, 1]
  std::string function;
};

class AnimatorController {
 public:
  void AddTrigger(std::string name) {
    parameters.push_back({std::move(name), AnimatorParameterType::Trigger, 0});
  }
  void AddBool(std::string name, bool value = false) {
    parameters.push_back({std::move(name), AnimatorParameterType::Bool, value ? 1.0f : 0.0f});
  }
  void AddInt(std::string name, int value = 0) {
    parameters.push_back({std::move(name), AnimatorParameterType::Int, static_cast<float>(value)});
  }
  void AddFloat(std::string name, float value = 0) {
    parameters.push_back({std::move(name), AnimatorParameterType::Float, value});
  }
  // The first state added is the entry state.
  void AddState(std::string name, float length, bool loop = true, float speed = 1.0f) {
    states.push_back({std::move(name), length, loop, speed});
  }
  void AddTransition(std::string from, std::string to, std::vector<AnimatorCondition> conditions,
                     bool hasExitTime = false, float exitTime = 1.0f) {
    transitions.push_back({std::move(from), std::move(to), std::move(conditions), hasExitTime, exitTime});
  }
  void AddEvent(std::string state, float normalizedTime, std::string function) {
    events.push_back({std::move(state), normalizedTime, std::move(function)});
  }

  const AnimatorState* FindState(const std::string& name) const;
  const AnimatorParameter* FindParameter(const std::string& name) const;

  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;  // checked in order; the first that holds wins
  std::vector<AnimationEvent> events;
};

}  // namespace hc::engine
