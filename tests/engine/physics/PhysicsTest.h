#pragma once
// Fixture for physics tests: a fresh engine with a PhysicsSystem, frames of exactly one fixed step,
// and a recorder that writes every trigger callback as "<own object> <kind> <other object>".
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {

class TriggerRecorder : public hc::engine::Component {
 public:
  explicit TriggerRecorder(std::vector<std::string>& log) : _log(log) {}
  void OnTriggerEnter(hc::engine::Collider& other) override { Write("enter", other); }
  void OnTriggerStay(hc::engine::Collider& other) override { Write("stay", other); }
  void OnTriggerExit(hc::engine::Collider& other) override { Write("exit", other); }

 private:
  void Write(const char* kind, hc::engine::Collider& other) {
    _log.push_back(GetGameObject().Name() + " " + kind + " " + other.GetGameObject().Name());
  }
  std::vector<std::string>& _log;
};

class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() : physics(engine().AddSystem<hc::engine::PhysicsSystem>()) {}

  // One frame of 0.02 s: exactly one fixed step.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine().RunFrame(0.02);
  }

  hc::engine::GameObject& Box(const std::string& name, glm::vec3 position, glm::vec3 size, bool trigger) {
    auto& o = hc::engine::GameObject::Create(name);
    o.GetTransform().SetPosition(position);
    auto& box = o.AddComponent<hc::engine::BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    return o;
  }

  hc::engine::GameObject& Ball(const std::string& name, glm::vec3 position, float radius, bool trigger) {
    auto& o = hc::engine::GameObject::Create(name);
    o.GetTransform().SetPosition(position);
    auto& sphere = o.AddComponent<hc::engine::SphereCollider>();
    sphere.SetRadius(radius);
    sphere.SetTrigger(trigger);
    return o;
  }

  // A kinematic trigger sphere that records its callbacks: the needle.
  hc::engine::GameObject& Needle(glm::vec3 position, float radius = 0.25f) {
    auto& o = Ball("needle", position, radius, true);
    o.AddComponent<hc::engine::Rigidbody>().SetKinematic(true);
    o.AddComponent<TriggerRecorder>(log);
    return o;
  }

  void Record(hc::engine::GameObject& o) { o.AddComponent<TriggerRecorder>(log); }

  // Log entries written by `object` only.
  std::vector<std::string> LogOf(const std::string& object) const {
    std::vector<std::string> out;
    for (const auto& line : log)
      if (line.rfind(object + " ", 0) == 0) out.push_back(line);
    return out;
  }

  hc::engine::PhysicsSystem& physics;
  std::vector<std::string> log;
};

}  // namespace hc::testing
