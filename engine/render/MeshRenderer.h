#pragma once
// Draws a mesh with a material at its object's transform. Renderers that share both the mesh and
// the material are drawn together in one instanced call; the per-renderer tint rides along with
// each instance, so colouring pieces differently keeps them in the same batch.
#include <memory>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace hc::engine {

class Material;

class MeshRenderer : public Component {
 public:
  void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
  const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
  // This renderer's own copy, made on first call; edits to it touch no other renderer, at the
  // cost of leaving their batch.
  std::shared_ptr<Material> GetMaterial();

  glm::vec4 tint{1.0f};

  // The mesh bounds carried into world space (the box around the transformed box).
  Bounds WorldBounds() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<Mesh> _mesh;
  std::shared_ptr<Material> _material;
  bool _ownsMaterial = false;
};

}  // namespace hc::engine
