/*
 * Draws each camera's view with OpenGL: clear or sky, then batched meshes, then particles, into
 * the window or a render texture. A frame runs BeginFrame, DrawCamera for each camera, then
 * EndFrame, which leaves plain state for the UI. The GL objects live in one Programs record tied
 * to a context generation; EnsureResources builds it on first use and again after a new context.
 * OpenGL state carries over from one draw to the next, so the code sets what it depends on before
 * each pass.
 */
#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/GlApi.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlLayout.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBatcher.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkyMaterial.h"
#include "engine/render/Texture.h"

namespace hc::engine {
namespace {

// Written to the subset GLSL ES 3.00 shares with 330 core; kGlslHeader supplies the version line.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aTint;
uniform mat4 uViewProjection;
uniform vec4 uPlanarUv;
out vec3 vNormal;
out vec2 vUv;
out vec4 vTint;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vNormal = transpose(inverse(mat3(aModel))) * aNormal;
  vUv = uPlanarUv.x != 0.0 ? world.xz * uPlanarUv.xy + uPlanarUv.zw : aUv;
  vTint = aTint;
  gl_Position = uViewProjection * world;
}
)";

// Light reaches only the side facing it; a surface turned away gets the ambient part alone. Alpha
// is left unlit, so shading never changes how see-through a surface is.
constexpr const char* kMeshFragment = R"(
precision highp float;
in vec3 vNormal;
in vec2 vUv;
in vec4 vTint;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
layout(location = 0) out vec4 oColor;
void main() {
  vec4 c = texture(uMainTex, vUv) * uColor * vTint;
  if (uLit != 0) {
    float diffuse = max(dot(normalize(vNormal), -uLightDirection), 0.0);
    c.rgb *= uAmbient + uLightColor * diffuse;
  }
  oColor = c;
}
)";

// Corners run from -0.5 to 0.5, so aCenterSize.w is the full side of the quad.
constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCenterSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec3 p = aCenterSize.xyz + (uRight * aCorner.x + uUp * aCorner.y) * aCenterSize.w;
  vUv = aCorner + 0.5;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(p, 1.0);
}
)";

constexpr const char* kParticleFragment = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uMainTex;
uniform vec4 uColor;
layout(location = 0) out vec4 oColor;
void main() { oColor = texture(uMainTex, vUv) * uColor * vColor; }
)";

// Makes one triangle out of the vertex number alone, with no buffers: 0, 1 and 2 give (-1,-1),
// (3,-1) and (-1,3). It overshoots the viewport, which cuts it to a full-screen fill without a
// diagonal seam.
constexpr const char* kSkyVertex = R"(
out float vHeight;
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
  vHeight = p.y * 0.5 + 0.5;
  vUv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Two blends that meet at the horizon colour at half height: at vHeight 0.75 the result is halfway
// from uHorizon to uTop. The height is a screen height, so the gradient does not move when the
// camera tilts.
constexpr const char* kSkyFragment = R"(
precision highp float;
in float vHeight;
in vec2 vUv;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uBottom;
uniform int uTextured;
uniform sampler2D uMainTex;
layout(location = 0) out vec4 oColor;
void main() {
  if (uTextured != 0) {
    oColor = texture(uMainTex, vUv);
  } else if (vHeight < 0.5) {
    oColor = mix(uBottom, uHorizon, vHeight * 2.0);
  } else {
    oColor = mix(uHorizon, uTop, (vHeight - 0.5) * 2.0);
  }
}
)";

// White throughout, with the shape in alpha alone, so the particle's colour sets the hue.
std::shared_ptr<Texture> SoftDot() {
  constexpr int n = 32;
  std::vector<std::uint8_t> px(n * n * 4);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1,
                  dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
      const float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      std::uint8_t* p = &px[(y * n + x) * 4];
      p[0] = p[1] = p[2] = 255;
      // Squaring softens the rim: halfway out a is 0.5 and alpha 64 rather than 128.
      p[3] = static_cast<std::uint8_t>(std::lround(a * a * 255.0f));
    }
  return Texture::FromPixels(n, n, std::move(px));
}

// A name the linker dropped as unused gives -1, which the glUniform calls ignore.
GLint Loc(unsigned program, const char* name) {
  return glGetUniformLocation(program, name);
}

// Marks the attempt before linking, so a failed program stays 0 and is not compiled again until
// EnsureResources makes a fresh Programs.
void LinkOnce(unsigned& program, bool& tried, const char* vertex, const char* fragment) {
  if (tried) return;
  tried = true;
  program = LinkGlProgram(kGlslHeader, vertex, fragment, "GlRenderer");
}

void BindTexture(Texture* texture, Texture& fallback) {
  glActiveTexture(GL_TEXTURE0);
  unsigned id = texture ? texture->GlId() : 0;
  if (id == 0) id = fallback.GlId();
  glBindTexture(GL_TEXTURE_2D, id);
}

// Sets blending, depth writes and culling for each kind, because the previous draw may have left
// any of them otherwise. Blended kinds still test depth but do not write it, so they hide behind
// solid things without hiding one another.
void ApplyState(ShaderKind kind) {
  glEnable(GL_DEPTH_TEST);
  switch (kind) {
    case ShaderKind::UnlitTextured:
    case ShaderKind::LitTextured:
      glDisable(GL_BLEND);
      glDepthMask(GL_TRUE);
      glEnable(GL_CULL_FACE);
      break;
    case ShaderKind::Transparent:
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
      glEnable(GL_CULL_FACE);
      break;
    case ShaderKind::AdditiveParticle:
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      glDepthMask(GL_FALSE);
      glDisable(GL_CULL_FACE);
      break;
  }
}

}  // namespace

struct GlRenderer::Programs {
  unsigned mesh = 0, particle = 0, sky = 0;
  bool particleTried = false, skyTried = false;  // a failed link is logged once, not every frame
  // Core profile draws need a vertex array bound even when the shader reads no attributes, as the
  // sky's does.
  unsigned emptyVao = 0;
  unsigned particleVao = 0, particleCorners = 0, particleInstances = 0;
  std::vector<float> scratch;
};

GlRenderer::GlRenderer() = default;
GlRenderer::~GlRenderer() {
  Release();
}

void GlRenderer::Release() {
  // Ids are deleted only in the context that made them: in a later one the same numbers may name
  // other objects.
  if (_p && GlContext::Available() && _generation == GlContext::Generation()) {
    glDeleteProgram(_p->mesh);
    if (_p->particle) glDeleteProgram(_p->particle);
    if (_p->sky) glDeleteProgram(_p->sky);
    const unsigned vaos[] = {_p->emptyVao, _p->particleVao};
    glDeleteVertexArrays(2, vaos);
    const unsigned buffers[] = {_p->particleCorners, _p->particleInstances};
    glDeleteBuffers(2, buffers);
  }
  _p.reset();
}

bool GlRenderer::EnsureResources() {
  if (!GlContext::Available()) return false;
  // A failed mesh link leaves mesh at 0 and is not retried in this context, so drawing stays off
  // without logging each frame.
  if (_p && _generation == GlContext::Generation()) return _p->mesh != 0;
  _p = std::make_unique<Programs>();
  _generation = GlContext::Generation();
  _p->mesh = LinkGlProgram(kGlslHeader, kMeshVertex, kMeshFragment, "GlRenderer");
  // The sky and particle programs are linked at their first draw: a driver that compiles on the
  // CPU spends megabytes and milliseconds on each, and many scenes have neither.
  glGenVertexArrays(1, &_p->emptyVao);
  glGenVertexArrays(1, &_p->particleVao);
  glGenBuffers(1, &_p->particleCorners);
  glGenBuffers(1, &_p->particleInstances);
  glBindVertexArray(_p->particleVao);
  const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
  glBindBuffer(GL_ARRAY_BUFFER, _p->particleCorners);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  // The vertex array remembers this buffer for attributes 1 and 2, so drawing only has to refill
  // it.
  glBindBuffer(GL_ARRAY_BUFFER, _p->particleInstances);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float), nullptr);
  glVertexAttribDivisor(1, 1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float),
                        reinterpret_cast<void*>(4 * sizeof(float)));
  glVertexAttribDivisor(2, 1);
  glBindVertexArray(0);
  if (!_white) _white = Texture::FromPixels(1, 1, {255, 255, 255, 255});
  if (!_dot) _dot = SoftDot();
  glFrontFace(GL_CW);
  return _p->mesh != 0;
}

void GlRenderer::BeginFrame(const RenderSystem& system) {
  if (!EnsureResources()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Clears obey the scissor and the depth mask, so both are reset first; otherwise the last
  // camera's rectangle or a blended draw could limit this clear.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, system.WindowWidth(), system.WindowHeight());
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);  // the letterbox bars
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::DrawCamera(const RenderSystem& system, Camera& camera, RenderStats& stats) {
  if (!EnsureResources()) return;
  const PixelRect r = camera.GetPixelRect();
  if (r.width <= 0 || r.height <= 0) return;
  // A camera's rectangle is relative to the game viewport, so window drawing adds the viewport's
  // offset; a render texture starts at 0. With a bar 100 pixels wide at the left, x 20 becomes
  // 120.
  int ox = 0, oy = 0;
  if (camera.targetTexture) {
    if (!camera.targetTexture->Bind()) return;
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ox = system.GameViewport().x;
    oy = system.GameViewport().y;
  }
  glViewport(ox + r.x, oy + r.y, r.width, r.height);
  // The viewport does not limit glClear; the scissor does, and keeps one camera from wiping
  // another's part.
  glEnable(GL_SCISSOR_TEST);
  glScissor(ox + r.x, oy + r.y, r.width, r.height);
  glDepthMask(GL_TRUE);
  // EndFrame leaves counterclockwise winding for the UI, so set it back for meshes.
  glFrontFace(GL_CW);
  switch (camera.clearFlags) {
    case CameraClear::SolidColor:
      glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b,
                   camera.backgroundColor.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClear::Sky: {
      glClear(GL_DEPTH_BUFFER_BIT);
      const SkyMaterial sky = camera.sky ? *camera.sky : SkyMaterial{};
      // With the depth test off nothing is written to depth either, so the sky cannot hide the
      // meshes drawn after it.
      glDisable(GL_DEPTH_TEST);
      glDisable(GL_BLEND);
      glDisable(GL_CULL_FACE);
      LinkOnce(_p->sky, _p->skyTried, kSkyVertex, kSkyFragment);
      glUseProgram(_p->sky);
      glUniform4fv(Loc(_p->sky, "uTop"), 1, glm::value_ptr(sky.top));
      glUniform4fv(Loc(_p->sky, "uHorizon"), 1, glm::value_ptr(sky.horizon));
      glUniform4fv(Loc(_p->sky, "uBottom"), 1, glm::value_ptr(sky.bottom));
      glUniform1i(Loc(_p->sky, "uTextured"), sky.texture ? 1 : 0);
      glUniform1i(Loc(_p->sky, "uMainTex"), 0);
      BindTexture(sky.texture.get(), *_white);
      glBindVertexArray(_p->emptyVao);
      glDrawArrays(GL_TRIANGLES, 0, 3);
      ++stats.drawCalls;
      break;
    }
    case CameraClear::DepthOnly:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClear::Nothing:
      break;
  }

  const glm::mat4 viewProjection = camera.ViewProjectionMatrix();
  const Frustum frustum = Frustum::FromMatrix(viewProjection);
  const glm::vec3 cameraPos = camera.GetTransform().Position();
  std::vector<DrawItem> items;
  items.reserve(system.Renderers().size());
  for (MeshRenderer* renderer : system.Renderers()) {
    if (!renderer->GetMesh() || !renderer->SharedMaterial()) continue;
    // Layer 3 tests bit 3, value 8. The & 31 keeps the shift within the mask's 32 bits, so layer
    // 32 shares bit 0.
    if (!(camera.cullingMask & (1 << (renderer->GetGameObject().Layer() & 31)))) continue;
    const Bounds b = renderer->WorldBounds();
    if (!frustum.IntersectsBox(b.min, b.max)) continue;
    items.push_back({renderer->GetMesh().get(), renderer->SharedMaterial().get(),
                     renderer->GetTransform().LocalToWorldMatrix(), renderer->tint});
  }
  const std::vector<DrawBatch> batches = RenderBatcher::Build(items, cameraPos);

  const Light* light = system.MainLight();
  // The shader's dot product expects a unit vector along the light's travel. With no main light a
  // dim slanted one stands in, so lit surfaces still show their shape.
  const glm::vec3 lightDir =
      light ? glm::normalize(light->Direction()) : glm::normalize(glm::vec3(0.3f, -1.0f, 0.5f));
  const glm::vec3 lightColor = light ? light->color * light->intensity : glm::vec3(0.6f);
  glUseProgram(_p->mesh);
  glUniformMatrix4fv(Loc(_p->mesh, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(Loc(_p->mesh, "uLightDirection"), 1, glm::value_ptr(lightDir));
  glUniform3fv(Loc(_p->mesh, "uLightColor"), 1, glm::value_ptr(lightColor));
  glUniform3fv(Loc(_p->mesh, "uAmbient"), 1, glm::value_ptr(system.ambientColor));
  glUniform1i(Loc(_p->mesh, "uMainTex"), 0);
  const GLint colorLoc = Loc(_p->mesh, "uColor"), litLoc = Loc(_p->mesh, "uLit");
  const GLint planarLoc = Loc(_p->mesh, "uPlanarUv");
  std::vector<float>& data = _p->scratch;
  for (const DrawBatch& batch : batches) {
    const unsigned vao = batch.mesh->GlVertexArray();
    if (vao == 0) continue;
    // Three instances take 60 floats. The order written here, matrix then tint, must match
    // SetupInstanceAttributes.
    data.resize(batch.instances.size() * gl_layout::kInstanceFloats);
    float* out = data.data();
    for (const DrawInstance& inst : batch.instances) {
      std::memcpy(out, glm::value_ptr(inst.model), 16 * sizeof(float));
      std::memcpy(out + 16, glm::value_ptr(inst.tint), 4 * sizeof(float));
      out += gl_layout::kInstanceFloats;
    }
    const ShaderKind kind = batch.material->Shader();
    ApplyState(kind);
    glUniform4fv(colorLoc, 1, glm::value_ptr(batch.material->Color()));
    // xy scales world x and z into texture coordinates and zw shifts them: with (0.5, 0.5, 0, 0)
    // the point x 4, z 2 samples (2, 1). The zero default tells the shader to use the mesh's own
    // coordinates, which it decides by x alone.
    const glm::vec4 planar = batch.material->HasColor(Material::kPlanarUv)
                                 ? batch.material->GetColor(Material::kPlanarUv)
                                 : glm::vec4(0.0f);
    glUniform4fv(planarLoc, 1, glm::value_ptr(planar));
    // Transparent surfaces are lit as well; only the other kinds skip lighting.
    glUniform1i(litLoc, kind == ShaderKind::LitTextured || kind == ShaderKind::Transparent ? 1 : 0);
    BindTexture(batch.material->MainTexture().get(), *_white);
    glBindVertexArray(vao);
    // The array buffer binding is not part of the vertex array, so bind the instance buffer by
    // hand before filling it.
    glBindBuffer(GL_ARRAY_BUFFER, batch.mesh->GlInstanceBuffer());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.mesh->indices.size()), GL_UNSIGNED_INT,
                            nullptr, static_cast<GLsizei>(batch.instances.size()));
    ++stats.drawCalls;
    ++stats.batches;
    stats.instances += static_cast<int>(batch.instances.size());
  }

  // Particles: camera-facing quads, one instanced draw per system.
  const glm::vec3 right = camera.GetTransform().Right(), up = camera.GetTransform().Up();
  for (ParticleSystem* ps : system.ParticleSystems()) {
    if (ps->Particles().empty()) continue;
    if (!(camera.cullingMask & (1 << (ps->GetGameObject().Layer() & 31)))) continue;
    data.clear();
    for (const Particle& particle : ps->Particles()) {
      const glm::vec4 c = ps->ColorOf(particle);
      data.insert(data.end(), {particle.position.x, particle.position.y, particle.position.z,
                               ps->SizeOf(particle), c.r, c.g, c.b, c.a});
    }
    const Material* m = ps->material.get();
    // Without a material, particles are additive, white and use the soft dot. A material of a
    // solid kind is drawn as Transparent, so its quads blend and stay out of the depth buffer.
    const ShaderKind kind = m ? m->Shader() : ShaderKind::AdditiveParticle;
    ApplyState(kind == ShaderKind::AdditiveParticle ? kind : ShaderKind::Transparent);
    // The quad's corners run counterclockwise on screen while clockwise counts as front, so
    // culling would drop it.
    glDisable(GL_CULL_FACE);
    LinkOnce(_p->particle, _p->particleTried, kParticleVertex, kParticleFragment);
    glUseProgram(_p->particle);
    glUniformMatrix4fv(Loc(_p->particle, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(Loc(_p->particle, "uRight"), 1, glm::value_ptr(right));
    glUniform3fv(Loc(_p->particle, "uUp"), 1, glm::value_ptr(up));
    glUniform4fv(Loc(_p->particle, "uColor"), 1, glm::value_ptr(m ? m->Color() : glm::vec4(1.0f)));
    glUniform1i(Loc(_p->particle, "uMainTex"), 0);
    BindTexture(m ? m->MainTexture().get() : nullptr, *_dot);
    glBindVertexArray(_p->particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, _p->particleInstances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(ps->Particles().size()));
    ++stats.drawCalls;
    glUseProgram(_p->mesh);
  }
  glBindVertexArray(0);
}

void GlRenderer::EndFrame(const RenderSystem& system) {
  if (!GlContext::Available()) return;
  // Hand the UI a plain state: default framebuffer, the game viewport, no depth, no culling.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  const PixelRect v = system.GameViewport();
  glViewport(v.x, v.y, v.width, v.height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CCW);
  glUseProgram(0);
  glBindVertexArray(0);
}

// Without a context the result is empty. The call leaves the default framebuffer bound, so a
// caller drawing into a texture must bind it again.
std::vector<unsigned char> GlRenderer::ReadDefaultFramebuffer(const PixelRect& rect) const {
  if (!GlContext::Available()) return {};
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return ReadFramebufferPixels(rect.x, rect.y, rect.width, rect.height, true);
}

}  // namespace hc::engine
