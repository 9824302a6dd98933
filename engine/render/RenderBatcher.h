#pragma once
// Groups what a camera sees into instanced draw calls: one batch per (material, mesh) pair.
// Opaque batches come first, by render queue, each pair where it was first met (stable frames);
// transparent ones follow, back to front, their instances sorted far to near.
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace hc::engine {

class Material;
class Mesh;

struct DrawItem {
  Mesh* mesh = nullptr;
  Material* material = nullptr;
  glm::mat4 model{1.0f};
  glm::vec4 tint{1.0f};
};

struct DrawInstance {
  glm::mat4 model{1.0f};
  glm::vec4 tint{1.0f};
};

struct DrawBatch {
  Mesh* mesh = nullptr;
  Material* material = nullptr;
  std::vector<DrawInstance> instances;
};

class RenderBatcher {
 public:
  // Items without a mesh or a material are skipped.
  static std::vector<DrawBatch> Build(const std::vector<DrawItem>& items, const glm::vec3& cameraPosition);
};

}  // namespace hc::engine
