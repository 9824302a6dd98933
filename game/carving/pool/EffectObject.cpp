/*
 * Runs one crumb burst from take to return. Activate emits the particles and starts Life, which
 * after its wait calls DestroyPool. That uses up OnDestroyAction, so Init must supply a callback
 * again for each take. Template materials stay in a static map and outlive the effects that use
 * them.
 */
#include "game/carving/pool/EffectObject.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/carving/pool/PoolReturn.h"

namespace hc::carving {
namespace {
std::map<std::string, std::shared_ptr<engine::Material>>& Materials() {
  static std::map<std::string, std::shared_ptr<engine::Material>> materials;
  return materials;
}
}  // namespace

std::shared_ptr<engine::Material> EffectObject::TemplateMaterial(const std::string& templateName) {
  // Indexing adds an empty slot for a new name, which the next line fills once.
  auto& slot = Materials()[templateName];
  if (!slot) slot = engine::Material::Create(engine::ShaderKind::Transparent);
  return slot;
}

void EffectObject::InitTemplateMaterial(const std::string& templateName,
                                        std::shared_ptr<engine::Texture> texture, const glm::vec4& colour) {
  auto material = TemplateMaterial(templateName);
  material->SetMainTexture(std::move(texture));
  material->SetColor(colour);
}

// Changes the material in place, so every particle system sharing it changes too; the other
// overload only swaps this effect's pointer.
void EffectObject::InitMaterial(std::shared_ptr<engine::Texture> texture, const glm::vec4& colour) {
  if (!_mainParticleSystem || !_mainParticleSystem->material) return;
  _mainParticleSystem->material->SetMainTexture(std::move(texture));
  _mainParticleSystem->material->SetColor(colour);
}

void EffectObject::InitMaterial(std::shared_ptr<engine::Material> material) {
  if (_mainParticleSystem) _mainParticleSystem->material = std::move(material);
}

void EffectObject::Activate(const std::string& /*templateName*/) {
  if (_mainParticleSystem) {
    _mainParticleSystem->Clear();
    _mainParticleSystem->Emit(burstCount);
  }
  _routine = StartRoutine(Life());
}

void EffectObject::Deactivate() {
  if (_mainParticleSystem) _mainParticleSystem->Clear();
}

engine::Routine EffectObject::Life() {
  co_await engine::WaitForSeconds{kLifetime};
  // Cleared first so that ReturnToPool does not stop the routine that is running this very call.
  _routine = {};
  DestroyPool();
}

void EffectObject::DestroyPool() {
  ReturnToPool(*this, _routine, OnDestroyAction);
}

}  // namespace hc::carving
