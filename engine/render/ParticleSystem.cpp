/*
 * Spawns, ages and retires particles held in one vector, and registers the system for drawing
 * while enabled. Each Update runs Simulate, which moves the live particles, drops the expired ones
 * and then emits what the rate owes. Manual bursts share the same Emit and its cap.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace hc::engine {
namespace {

constexpr float kPi = 3.14159265358979f;

float Jitter(float value, float fraction) {
  if (fraction <= 0.0f) return value;
  return value * (1.0f + Random::Range(-fraction, fraction));
}

// A direction inside a cone of half-angle `degrees` around +Z, uniform over the cap.
glm::vec3 ConeDirection(float degrees) {
  const float cosMax = std::cos(glm::radians(std::clamp(degrees, 0.0f, 180.0f)));
  // Equal steps of z cut equal areas from a sphere, so a uniform z spreads directions evenly: 90
  // degrees gives z in [0, 1], 180 gives [-1, 1].
  const float z = Random::Range(cosMax, 1.0f);
  const float phi = Random::Range(0.0f, 2.0f * kPi);
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(phi), r * std::sin(phi), z};
}

}  // namespace

void ParticleSystem::Emit(int count) {
  // A burst beyond the cap is cut, not postponed: with 990 alive of 1000, Emit(50) adds 10.
  const int room = std::max(0, settings.maxParticles - AliveCount());
  count = std::min(count, room);
  if (count <= 0) return;
  const Transform& t = GetTransform();
  const glm::vec3 origin = t.Position();
  const glm::quat rotation = t.Rotation();
  for (int i = 0; i < count; ++i) {
    Particle p;
    const glm::vec3 dir = rotation * ConeDirection(settings.coneAngle);
    p.position = origin + (settings.shapeRadius > 0.0f
                               ? ConeDirection(180.0f) * Random::Range(0.0f, settings.shapeRadius)
                               : glm::vec3(0.0f));
    p.velocity = dir * Jitter(settings.startSpeed, settings.speedRandomness);
    // The floor keeps the lifetime positive however far the jitter reaches.
    p.lifetime = std::max(1e-3f, Jitter(settings.lifetime, settings.lifetimeRandomness));
    _particles.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  // Written as a negation so that NaN is rejected along with zero and negative steps.
  if (!(dt > 0.0f)) return;
  for (Particle& p : _particles) {
    p.age += dt;
    // Velocity is updated before position, so this step's gravity already affects the move.
    p.velocity += settings.gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (_playing && settings.emissionRate > 0.0f) {
    // The fraction is carried between steps: 1.5 owed emits 1 and keeps 0.5, and another 1.5 then
    // emits 2. Emission follows removal, so expired particles free their room first.
    _emitDebt += settings.emissionRate * dt;
    const int whole = static_cast<int>(_emitDebt);
    _emitDebt -= static_cast<float>(whole);
    Emit(whole);
  }
}

float ParticleSystem::SizeOf(const Particle& p) const {
  return glm::mix(settings.startSize, settings.endSize, std::clamp(p.Life01(), 0.0f, 1.0f));
}

glm::vec4 ParticleSystem::ColorOf(const Particle& p) const {
  return glm::mix(settings.startColor, settings.endColor, std::clamp(p.Life01(), 0.0f, 1.0f));
}

void ParticleSystem::Update() {
  Simulate(Time::DeltaTime());
}

void ParticleSystem::OnEnable() {
  if (RenderSystem* rs = RenderSystem::Get()) rs->AddParticles(this);
}

void ParticleSystem::OnDisable() {
  if (RenderSystem* rs = RenderSystem::Get()) rs->RemoveParticles(this);
}

}  // namespace hc::engine
