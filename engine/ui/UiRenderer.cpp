/*
 * Uploads the quads of a UiMesh and draws them blended, batch by batch in the mesh's own order.
 * Init must succeed before Draw: it links the shader, wires the vertex attributes into a vertex
 * array and looks up the uniforms that Draw fills. Each vertex carries a slot number, which the
 * fragment shader turns into one of the textures bound for the batch. The index buffer outlives
 * the frame and is rebuilt only when a mesh has more quads than it covers.
 */
#include "engine/ui/UiRenderer.h"

#include <cstddef>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/GlApi.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiMesh.h"

namespace hc::engine {
namespace {

// Kept to the GLSL subset that also compiles as GLSL ES 3.00; kGlslHeader supplies the version
// line. The slot is constant over a quad, so interpolating it is exact; textureLod keeps the
// lookups legal in the branches. A one-channel texture (the glyph atlas) is white with its red
// as alpha: WebGL 2 has no texture swizzle to say so on the texture itself.
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aSlot;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out float vSlot;
void main() {
  vUv = aUv;
  vColor = aColor;
  vSlot = aSlot;
  gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The half-step thresholds tolerate a slot that is not exactly whole: 2.0 fails "< 1.5" and passes
// "< 2.5". A slot of 3.5 or more samples nothing and leaves t white, so the quad shows its plain
// vertex colour. For a one-channel texture, a red of 0.25 under a vertex alpha of 0.8 gives alpha
// 0.2.
constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vSlot;
uniform sampler2D uTex0;
uniform sampler2D uTex1;
uniform sampler2D uTex2;
uniform sampler2D uTex3;
uniform vec4 uAlphaOnly;
out vec4 fragColor;
void main() {
  vec4 t = vec4(1.0);
  float alphaOnly = 0.0;
  if (vSlot < 0.5) { t = textureLod(uTex0, vUv, 0.0); alphaOnly = uAlphaOnly.x; }
  else if (vSlot < 1.5) { t = textureLod(uTex1, vUv, 0.0); alphaOnly = uAlphaOnly.y; }
  else if (vSlot < 2.5) { t = textureLod(uTex2, vUv, 0.0); alphaOnly = uAlphaOnly.z; }
  else if (vSlot < 3.5) { t = textureLod(uTex3, vUv, 0.0); alphaOnly = uAlphaOnly.w; }
  if (alphaOnly > 0.5) t = vec4(1.0, 1.0, 1.0, t.r);
  fragColor = t * vColor;
}
)";

}  // namespace

// GL names mean something only in the context that made them. Once that context is gone or
// replaced, the same numbers may name other objects, so nothing is deleted unless the generation
// still matches the one Init recorded.
UiRenderer::~UiRenderer() {
  if (!GlContext::Available() || GlContext::Generation() != _generation) return;
  if (_program) glDeleteProgram(_program);
  if (_vbo) glDeleteBuffers(1, &_vbo);
  if (_ebo) glDeleteBuffers(1, &_ebo);
  if (_vao) glDeleteVertexArrays(1, &_vao);
}

bool UiRenderer::Init() {
  _generation = GlContext::Generation();
  _program = LinkGlProgram(kGlslHeader, kVertex, kFragment, "UI shader");
  if (!_program) return false;
  glUseProgram(_program);
  _screenLoc = glGetUniformLocation(_program, "uScreen");
  _alphaOnlyLoc = glGetUniformLocation(_program, "uAlphaOnly");
  // A sampler uniform holds a texture unit number and the program remembers it, so setting it once
  // is enough: uTex2 reads unit 2 in every Draw.
  for (int i = 0; i < UiMesh::kTextureSlots; ++i)
    glUniform1i(glGetUniformLocation(_program, ("uTex" + std::to_string(i)).c_str()), i);
  glGenVertexArrays(1, &_vao);
  glGenBuffers(1, &_vbo);
  glGenBuffers(1, &_ebo);
  // The vertex array records the element buffer binding, and for each attribute the array buffer
  // bound when its pointer is set. Both buffers must therefore be bound before the attribute
  // calls.
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ebo);
  const GLsizei stride = sizeof(UiVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  // GL_TRUE scales each colour byte to 0..1: 255 reaches the shader as 1.0 and 51 as 0.2.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(UiVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, slot)));
  glBindVertexArray(0);
  return true;
}

void UiRenderer::Draw(const UiMesh& mesh, int screenWidth, int screenHeight) {
  if (mesh.Batches().empty() || mesh.Vertices().empty()) return;
  // Read before both are switched off, so the end of Draw turns back on only what the caller had
  // enabled.
  const GLboolean depth = glIsEnabled(GL_DEPTH_TEST);
  const GLboolean cull = glIsEnabled(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own source factor so that an opaque target stays opaque: source alpha 0.5 over
  // 1.0 gives 0.5 + 0.5 = 1.0, where GL_SRC_ALPHA would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(_program);
  glUniform2f(_screenLoc, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(UiVertex)),
               mesh.Vertices().data(), GL_STREAM_DRAW);
  const int quads = mesh.QuadCount();
  // The indices depend only on the number of quads, so a buffer built for 100 quads also serves a
  // mesh of 40. Quad 1 owns vertices 4 to 7 and gets 4, 5, 6 and 4, 6, 7.
  if (quads > _indexQuads) {
    std::vector<GLuint> idx;
    idx.reserve(static_cast<size_t>(quads) * 6);
    for (GLuint q = 0; q < static_cast<GLuint>(quads); ++q)
      for (GLuint k : {0u, 1u, 2u, 0u, 2u, 3u}) idx.push_back(q * 4 + k);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(GLuint)), idx.data(),
                 GL_STATIC_DRAW);
    _indexQuads = quads;
  }
  for (const UiMesh::Batch& b : mesh.Batches()) {
    if (b.quadCount == 0) continue;
    float alphaOnly[UiMesh::kTextureSlots] = {};
    for (int i = 0; i < UiMesh::kTextureSlots; ++i) {
      glActiveTexture(GL_TEXTURE0 + i);
      // An empty slot binds 0, so a texture from the previous batch doesn't linger on the unit.
      glBindTexture(GL_TEXTURE_2D, b.textures[i] ? b.textures[i]->GlId() : 0);
      alphaOnly[i] = b.textures[i] && b.textures[i]->Format() == TextureFormat::Alpha8 ? 1.0f : 0.0f;
    }
    static_assert(UiMesh::kTextureSlots == 4, "uAlphaOnly holds one flag per slot");
    glUniform4f(_alphaOnlyLoc, alphaOnly[0], alphaOnly[1], alphaOnly[2], alphaOnly[3]);
    // The last argument is a byte offset into the bound index buffer: firstQuad 10 starts at index
    // 60, which is byte 240.
    glDrawElements(GL_TRIANGLES, b.quadCount * 6, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::size_t>(b.firstQuad) * 6 * sizeof(GLuint)));
  }
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(0);
  if (depth) glEnable(GL_DEPTH_TEST);
  if (cull) glEnable(GL_CULL_FACE);
}

}  // namespace hc::engine
