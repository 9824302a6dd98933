/*
 * Registers a light with the render system while it is enabled and reads its direction from the
 * object's transform; without a render system, registration is skipped.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace hc::engine {

glm::vec3 Light::Direction() const {
  return GetTransform().Forward();
}

void Light::OnEnable() {
  if (RenderSystem* rs = RenderSystem::Get()) rs->AddLight(this);
}

void Light::OnDisable() {
  if (RenderSystem* rs = RenderSystem::Get()) rs->RemoveLight(this);
}

}  // namespace hc::engine
