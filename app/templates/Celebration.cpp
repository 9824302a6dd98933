#include "app/templates/Celebration.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

namespace hc::app {
namespace {

// Bursts once each time its object is switched on. The burst waits for the next update: while
// this object's own OnEnable runs, its children are not active yet, so a search for their
// particles then found none and the celebration never showed.
class BurstOnEnable : public engine::Component {
 public:
  int count = 60;
  void OnEnable() override { _pending = true; }
  void Update() override {
    if (!_pending) return;
    _pending = false;
    for (auto* particles : GetGameObject().GetComponentsInChildren<engine::ParticleSystem>())
      particles->Emit(count);
  }

 private:
  bool _pending = false;
};

void AddBurst(engine::Transform& parent, const glm::vec3& at, const glm::vec4& colour) {
  engine::GameObject& burst = engine::GameObject::Create("Burst", &parent);
  burst.GetTransform().SetLocalPosition(at);
  burst.GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});  // the cone opens upward
  auto& particles = burst.AddComponent<engine::ParticleSystem>();
  engine::ParticleSettings& s = particles.settings;
  s.lifetime = 1.6f;
  s.lifetimeRandomness = 0.3f;
  s.startSpeed = 6.5f;
  s.speedRandomness = 0.35f;
  s.gravity = {0.0f, -6.0f, 0.0f};
  s.startSize = 0.16f;
  s.endSize = 0.06f;
  s.startColor = colour;
  s.endColor = glm::vec4(glm::vec3(colour), 0.0f);
  s.coneAngle = 35.0f;
  s.maxParticles = 200;
  particles.material = engine::Material::Create(engine::ShaderKind::AdditiveParticle);
}

}  // namespace

engine::GameObject& BuildCelebration(engine::Transform* parent) {
  engine::GameObject& root = engine::GameObject::Create("WinCelebration", parent);
  AddBurst(root.GetTransform(), {-1.6f, 0.2f, -0.8f}, {1.0f, 0.45f, 0.55f, 1.0f});
  AddBurst(root.GetTransform(), {1.6f, 0.2f, -0.8f}, {0.45f, 0.8f, 1.0f, 1.0f});
  AddBurst(root.GetTransform(), {0.0f, 0.2f, 1.8f}, {1.0f, 0.85f, 0.3f, 1.0f});
  root.AddComponent<BurstOnEnable>();
  root.SetActive(false);
  return root;
}

}  // namespace hc::app
