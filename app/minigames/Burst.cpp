/*
 * Builds a particle object that starts switched off and emits its sparks from OnEnable. The caller
 * fires it by activating it, and has to switch it off before it can fire again.
 */
#include "app/minigames/Burst.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

namespace hc::app::minigames {
namespace {

class BurstWhenShown : public engine::Component {
 public:
  int count = 30;
  void OnEnable() override {
    if (auto* particles = GetGameObject().GetComponent<engine::ParticleSystem>()) particles->Emit(count);
  }
};

}  // namespace

engine::GameObject& BuildBurst(engine::Transform* parent, const glm::vec4& colour, int count, float speed) {
  engine::GameObject& burst = engine::GameObject::Create("Burst", parent);
  auto& particles = burst.AddComponent<engine::ParticleSystem>();
  engine::ParticleSettings& s = particles.settings;
  s.lifetime = 0.7f;
  s.lifetimeRandomness = 0.3f;
  s.startSpeed = speed;
  s.speedRandomness = 0.4f;
  s.gravity = {0.0f, -5.0f, 0.0f};
  s.startSize = 0.18f;
  s.endSize = 0.04f;
  s.startColor = colour;
  // The same colour with zero alpha, so sparks fade out instead of changing hue.
  s.endColor = glm::vec4(glm::vec3(colour), 0.0f);
  s.coneAngle = 180.0f;
  // Leaves room for a second burst while the first is alive: 30 sparks allow 60 particles.
  s.maxParticles = count * 2;
  particles.material = engine::Material::Create(engine::ShaderKind::AdditiveParticle);
  burst.AddComponent<BurstWhenShown>().count = count;
  burst.SetActive(false);
  return burst;
}

}  // namespace hc::app::minigames
