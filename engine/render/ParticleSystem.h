#pragma once
// Crumbs, sparks and fireworks: particles simulated on the CPU in world space, drawn as
// camera-facing quads, one draw call per system. Bursts come from Emit(); a rate emits
// continuously while playing. Directions and speeds are drawn from the engine's seeded Random,
// so a seeded run replays the same burst.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace hc::engine {

class Material;

struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  float age = 0.0f;
  float lifetime = 1.0f;
  float Life01() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
};

struct ParticleSettings {
  float lifetime = 1.0f;
  float lifetimeRandomness = 0.0f;  // fraction of the lifetime, each way
  float startSpeed = 3.0f;
  float speedRandomness = 0.0f;  // fraction of the speed, each way
  glm::vec3 gravity{0.0f, -9.81f, 0.0f};
  float startSize = 0.2f;
  float endSize = 0.0f;
  glm::vec4 startColor{1.0f};
  glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float shapeRadius = 0.0f;   // particles start inside this sphere
  float coneAngle = 180.0f;   // degrees around +Z of the object; 180 is every direction
  float emissionRate = 0.0f;  // per second while playing
  int maxParticles = 1000;
};

class ParticleSystem : public Component {
 public:
  ParticleSettings settings;
  std::shared_ptr<Material> material;  // its "_MainTex" shapes each quad; additive by default

  void Emit(int count);
  void Play() { _playing = true; }
  void Stop() { _playing = false; }
  void Clear() { _particles.clear(); }
  bool IsPlaying() const { return _playing; }
  // Advances the simulation; Update calls it with the frame's scaled delta.
  void Simulate(float dt);

  const std::vector<Particle>& Particles() const { return _particles; }
  int AliveCount() const { return static_cast<int>(_particles.size()); }
  float SizeOf(const Particle& p) const;
  glm::vec4 ColorOf(const Particle& p) const;

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Particle> _particles;
  float _emitDebt = 0.0f;
  bool _playing = false;
};

}  // namespace hc::engine
