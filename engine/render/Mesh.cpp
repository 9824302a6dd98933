/*
 * Keeps triangle arrays on the CPU and mirrors them lazily into GL buffers. A dirty flag and the
 * context generation decide when the mirror is stale, and a separate cache keyed on the position
 * array serves the bounds. The arrays must pass the validity check before an upload, because the
 * interleaving loop reads normals and uvs by position index.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/render/GlApi.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlLayout.h"

namespace hc::engine {

Mesh::~Mesh() {
  ReleaseGl();
}

Bounds Mesh::GetBounds() const {
  if (_boundsValid && _boundsData == positions.data() && _boundsCount == positions.size()) return _bounds;
  Bounds b;
  // A mesh with no positions gets zero-size bounds at the origin. Otherwise the box starts from a
  // real vertex, since starting from zero would wrongly stretch it to the origin.
  if (!positions.empty()) {
    b.min = b.max = positions.front();
    for (const glm::vec3& p : positions) {
      b.min = glm::min(b.min, p);
      b.max = glm::max(b.max, p);
    }
  }
  _bounds = b;
  _boundsData = positions.data();
  _boundsCount = positions.size();
  _boundsValid = true;
  return b;
}

void Mesh::SetVertices(std::vector<glm::vec3> newPositions) {
  positions = std::move(newPositions);
  MarkDirty();
}

bool Mesh::IsValid() const {
  const std::size_t n = positions.size();
  if (n == 0 || normals.size() != n || uvs.size() != n || indices.size() % 3 != 0) return false;
  return std::all_of(indices.begin(), indices.end(), [n](std::uint32_t i) { return i < n; });
}

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), glm::vec3(0.0f));
  // Adding 2 to t, rather than subtracting from the size, avoids unsigned wrap-around on an empty
  // list and ignores an incomplete last triangle.
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    const std::uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
    if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
    // Area-weighted: the unnormalised cross product.
    const glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (glm::vec3& n : normals) {
    const float len = glm::length(n);
    // Vertices without a usable triangle have a near-zero sum; they get straight up rather than a
    // division by zero.
    n = len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
  }
  // Positions are unchanged, so the cached bounds stay valid and just the GPU copy is marked.
  _dirty = true;
}

unsigned Mesh::GlVertexArray() {
  if (!GlContext::Available() || !IsValid()) return 0;
  // Buffer names from an earlier context mean nothing in this one. They are forgotten, not
  // deleted, since deleting them could hit unrelated objects that reuse the same numbers.
  if (_glGeneration != GlContext::Generation()) {
    _vao = _vbo = _ebo = _instanceBuffer = 0;
    _dirty = true;
  }
  if (_vao != 0 && !_dirty) return _vao;
  _glGeneration = GlContext::Generation();
  if (_vao == 0) {
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ebo);
    glGenBuffers(1, &_instanceBuffer);
  }
  std::vector<float> interleaved;
  interleaved.reserve(positions.size() * 8);
  for (std::size_t i = 0; i < positions.size(); ++i) {
    interleaved.insert(interleaved.end(), {positions[i].x, positions[i].y, positions[i].z, normals[i].x,
                                           normals[i].y, normals[i].z, uvs[i].x, uvs[i].y});
  }
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
               interleaved.data(), GL_STATIC_DRAW);
  const GLsizei stride = 8 * sizeof(float);
  glEnableVertexAttribArray(gl_layout::kPosition);
  glVertexAttribPointer(gl_layout::kPosition, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(gl_layout::kNormal);
  glVertexAttribPointer(gl_layout::kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(3 * sizeof(float)));
  // Eight floats per vertex: position at 0, normal at 3, uv at 6, giving byte offsets 0, 12 and 24
  // in a stride of 32.
  glEnableVertexAttribArray(gl_layout::kUv);
  glVertexAttribPointer(gl_layout::kUv, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(6 * sizeof(float)));
  // The vertex array records this binding, so it must be made while _vao is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  gl_layout::SetupInstanceAttributes(_instanceBuffer);
  glBindVertexArray(0);
  _dirty = false;
  return _vao;
}

void Mesh::ReleaseGl() {
  if (_vao != 0 && GlContext::Available() && _glGeneration == GlContext::Generation()) {
    glDeleteVertexArrays(1, &_vao);
    const unsigned buffers[] = {_vbo, _ebo, _instanceBuffer};
    glDeleteBuffers(3, buffers);
  }
  _vao = _vbo = _ebo = _instanceBuffer = 0;
}

}  // namespace hc::engine
