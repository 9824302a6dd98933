#pragma once
// A crumb burst where a piece broke: visible for 0.4 s of game time, then back to the pool.
// Crumb templates share one material per template name, so giving it the cookie's texture makes
// every crumb of that template, pooled or new, look like the cookie's current skin.
#include <functional>
#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/carving/pool/IPoolObject.h"

namespace hc::engine {
class GameObject;
class Material;
class ParticleSystem;
class Texture;
}  // namespace hc::engine

namespace hc::carving {

class EffectObject : public engine::Component, public IPoolObject {
 public:
  static constexpr float kLifetime = 0.4f;

  void Init(std::function<void(engine::GameObject&)> onDestroyAction) {
    OnDestroyAction = std::move(onDestroyAction);
  }
  void InitMaterial(std::shared_ptr<engine::Texture> texture, const glm::vec4& colour);
  void InitMaterial(std::shared_ptr<engine::Material> material);
  void DestroyPool();

  // The shared material of a crumb template (made on first use).
  static std::shared_ptr<engine::Material> TemplateMaterial(const std::string& templateName);
  static void InitTemplateMaterial(const std::string& templateName, std::shared_ptr<engine::Texture> texture,
                                   const glm::vec4& colour);

  bool IsPooledObject() const override { return _pooled; }
  void SetPooledObject(bool pooled) override { _pooled = pooled; }
  void Deactivate() override;
  void Activate(const std::string& templateName) override;

  std::function<void(engine::GameObject&)> OnDestroyAction;
  engine::ParticleSystem* _mainParticleSystem = nullptr;
  int burstCount = 14;

 private:
  engine::Routine Life();
  engine::RoutineHandle _routine;
  bool _pooled = false;
};

}  // namespace hc::carving
