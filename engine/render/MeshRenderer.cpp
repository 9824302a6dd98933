/*
 * Keeps the renderer listed with the render system while the component is enabled, and tracks
 * whether its material is shared or its own private clone.
 */
#include "engine/render/MeshRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"

namespace hc::engine {

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  _material = std::move(material);
  _ownsMaterial = false;
}

std::shared_ptr<Material> MeshRenderer::GetMaterial() {
  // Cloning happens once per shared material: SetSharedMaterial clears the flag, so the next call
  // here clones again.
  if (!_ownsMaterial) {
    _material = _material ? _material->Clone() : std::make_shared<Material>();
    _ownsMaterial = true;
  }
  return _material;
}

Bounds MeshRenderer::WorldBounds() const {
  const glm::mat4 m = GetTransform().LocalToWorldMatrix();
  const Bounds local = _mesh ? _mesh->GetBounds() : Bounds{};
  const glm::vec3 c = glm::vec3(m * glm::vec4(local.Center(), 1.0f));
  const glm::vec3 e = local.Extents();
  glm::vec3 extent(0.0f);
  // Absolute matrix entries give the tightest axis-aligned box around the turned one: extents (1,
  // 2, 0) rotated 90 degrees about Z become (2, 1, 0).
  for (int i = 0; i < 3; ++i)
    extent[i] = std::fabs(m[0][i]) * e.x + std::fabs(m[1][i]) * e.y + std::fabs(m[2][i]) * e.z;
  return {c - extent, c + extent};
}

void MeshRenderer::OnEnable() {
  if (RenderSystem* rs = RenderSystem::Get()) rs->AddRenderer(this);
}

void MeshRenderer::OnDisable() {
  if (RenderSystem* rs = RenderSystem::Get()) rs->RemoveRenderer(this);
}

}  // namespace hc::engine
