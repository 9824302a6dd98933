/*
 * Registers the crumb and coin templates. Both crumb bursts come from one builder and differ only
 * in name and colour. Each instantiation creates new objects under the given parent, while the
 * coins share a single mesh and material, made on first use.
 */
#include "app/templates/EffectTemplates.h"

#include "app/templates/CookieTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/carving/pool/EffectFly.h"
#include "game/carving/pool/EffectObject.h"

namespace hc::app {
namespace {

engine::GameObject& BuildCrumbs(const char* name, engine::Transform* parent, const glm::vec4& colour) {
  engine::GameObject& root = engine::GameObject::Create(name, parent);
  auto& particles = root.AddComponent<engine::ParticleSystem>();
  engine::ParticleSettings& s = particles.settings;
  s.lifetime = 0.38f;
  s.lifetimeRandomness = 0.3f;
  s.startSpeed = 1.6f;
  s.speedRandomness = 0.5f;
  s.gravity = {0.0f, -7.0f, 0.0f};
  s.startSize = 0.07f;
  s.endSize = 0.02f;
  s.startColor = colour;
  // Fades to nothing while darkening to 80 percent: the inner crumbs' red goes from 0.86 to 0.688
  // as alpha falls from 1 to 0.
  s.endColor = glm::vec4(glm::vec3(colour) * 0.8f, 0.0f);
  s.shapeRadius = 0.04f;
  s.coneAngle = 70.0f;
  s.maxParticles = 40;
  // Asked for by template name, so the inner and outer crumbs each request their own.
  particles.material = carving::EffectObject::TemplateMaterial(name);
  // Crumbs burst up out of the cookie: the cone's axis (+Z) points up.
  root.GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
  auto& effect = root.AddComponent<carving::EffectObject>();
  // Ties the effect to the particle system on its own root, which is why that component is added
  // first.
  effect._mainParticleSystem = &particles;
  return root;
}

std::shared_ptr<engine::Mesh> CoinMesh() {
  static auto mesh = engine::MeshBuilder::Cylinder(0.11f, 0.025f, 20);
  return mesh;
}

// Shared by every coin, so a change made through one coin's shared material shows on all of them.
std::shared_ptr<engine::Material> CoinMaterial() {
  static auto material =
      engine::Material::Create(engine::ShaderKind::LitTextured, {1.0f, 0.78f, 0.18f, 1.0f});
  return material;
}

}  // namespace

void RegisterEffectTemplates() {
  engine::Templates::Register(kCrumbsInner, [](engine::Transform* parent) -> engine::GameObject& {
    return BuildCrumbs(kCrumbsInner, parent, {0.86f, 0.62f, 0.34f, 1.0f});
  });
  engine::Templates::Register(kCrumbsOuter, [](engine::Transform* parent) -> engine::GameObject& {
    return BuildCrumbs(kCrumbsOuter, parent, {0.97f, 0.84f, 0.58f, 1.0f});
  });
  engine::Templates::Register(kCoinEffect, [](engine::Transform* parent) -> engine::GameObject& {
    engine::GameObject& coin = engine::GameObject::Create(kCoinEffect, parent);
    // The tilt sits on this child, leaving the root's own rotation free; EffectFly is on the root,
    // and the disc follows whatever moves it.
    engine::GameObject& disc = engine::GameObject::Create("Disc", &coin.GetTransform());
    disc.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});  // faces the camera as it rises
    auto& renderer = disc.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(CoinMesh());
    renderer.SetSharedMaterial(CoinMaterial());
    coin.AddComponent<carving::EffectFly>()._openScreenAudioClip = "coin";
    return coin;
  });
}

}  // namespace hc::app
