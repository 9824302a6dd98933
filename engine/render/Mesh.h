#pragma once
// Triangle geometry: positions, normals, texture coordinates and indices on the CPU; the GPU copy
// is made on first draw while a context exists. Front faces wind clockwise as seen by the viewer,
// which in the engine's left-handed space makes cross(b - a, c - a) the outward normal.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace hc::engine {

struct Bounds {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
  glm::vec3 Center() const { return (min + max) * 0.5f; }
  glm::vec3 Extents() const { return (max - min) * 0.5f; }
};

class Mesh {
 public:
  Mesh() = default;
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uvs;
  std::vector<std::uint32_t> indices;
  std::string name;

  int VertexCount() const { return static_cast<int>(positions.size()); }
  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  // Kept from the last scan of the positions; rescanned after SetVertices or MarkDirty, or when
  // the position array was reallocated or resized, so only an in-place edit without MarkDirty
  // goes unseen.
  Bounds GetBounds() const;
  // Replaces the positions and marks the mesh for a fresh upload and bounds.
  void SetVertices(std::vector<glm::vec3> newPositions);
  // Every attribute array matches the vertex count and every index is in range.
  bool IsValid() const;
  // Smooth normals from the triangles, for meshes loaded without them.
  void RecalculateNormals();
  // Call after editing the arrays so the GPU copy refreshes.
  void MarkDirty() {
    _dirty = true;
    _boundsValid = false;
  }

  // Binds the vertex array (uploading first if needed); 0 when no context exists or the mesh is
  // invalid. The instance buffer attributes are set up by the renderer.
  unsigned GlVertexArray();
  unsigned GlInstanceBuffer() const { return _instanceBuffer; }

 private:
  void ReleaseGl();
  unsigned _vao = 0, _vbo = 0, _ebo = 0, _instanceBuffer = 0;
  unsigned _glGeneration = 0;
  bool _dirty = true;
  mutable Bounds _bounds;
  mutable const glm::vec3* _boundsData = nullptr;
  mutable std::size_t _boundsCount = 0;
  mutable bool _boundsValid = false;
};

}  // namespace hc::engine
