/*
 * Describes the per-instance vertex data to OpenGL: one 80-byte record of 20 floats, the matrix
 * columns first and the tint at byte 64.
 */
#include "engine/render/GlLayout.h"

#include <cstddef>

#include "engine/render/GlApi.h"

namespace hc::engine::gl_layout {

void SetupInstanceAttributes(unsigned buffer) {
  // glVertexAttribPointer records the buffer bound at that moment, so the bind comes first.
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  const GLsizei stride = kInstanceFloats * sizeof(float);
  for (unsigned column = 0; column < 4; ++column) {
    glEnableVertexAttribArray(kInstanceModel + column);
    glVertexAttribPointer(kInstanceModel + column, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(static_cast<std::size_t>(column) * 4 * sizeof(float)));
    // A divisor of 1 advances once per instance, not per vertex.
    glVertexAttribDivisor(kInstanceModel + column, 1);
  }
  glEnableVertexAttribArray(kInstanceTint);
  glVertexAttribPointer(kInstanceTint, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(16 * sizeof(float)));
  glVertexAttribDivisor(kInstanceTint, 1);
}

}  // namespace hc::engine::gl_layout
