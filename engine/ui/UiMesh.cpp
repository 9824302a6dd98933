/*
 * Collects textured quads as vertices and groups them into batches by texture. AddRect feeds
 * AddQuad, which drops or trims quads against the current clip, and Emit writes the survivors.
 * Emit gets a slot from SlotFor before storing vertices, since that call may open a new batch.
 */
#include "engine/ui/UiMesh.h"

#include <algorithm>
#include <cmath>

namespace hc::engine {
namespace {

std::uint8_t ToByte(float v) {
  // The negated test also sends NaN to 0. In between, values round to nearest, so 0.5 becomes 128.
  if (!(v > 0.0f)) return 0;
  if (v >= 1.0f) return 255;
  return static_cast<std::uint8_t>(std::lround(v * 255.0f));
}

bool AxisAligned(const glm::vec2 p[4]) {
  return p[0].x == p[1].x && p[2].x == p[3].x && p[0].y == p[3].y && p[1].y == p[2].y;
}

}  // namespace

void UiMesh::Clear() {
  _vertices.clear();
  _batches.clear();
  _clip.reset();
}

float UiMesh::SlotFor(Texture* texture) {
  // Even an untextured quad needs an open batch, because Emit counts it in the last one.
  if (_batches.empty()) _batches.push_back({QuadCount(), 0, {}});
  if (!texture) return kNoTexture;
  Batch* batch = &_batches.back();
  for (int i = 0; i < kTextureSlots; ++i) {
    if (batch->textures[i] == texture) return static_cast<float>(i);
    if (!batch->textures[i]) {
      batch->textures[i] = texture;
      return static_cast<float>(i);
    }
  }
  // A fifth distinct texture finds all four slots taken. If 10 quads are stored, the new batch
  // starts at quad 10, the one about to be emitted.
  _batches.push_back({QuadCount(), 0, {}});
  _batches.back().textures[0] = texture;
  return 0.0f;
}

void UiMesh::Emit(const glm::vec2 pos[4], const glm::vec2 uv[4], const glm::vec4& color, Texture* texture) {
  const float slot = SlotFor(texture);
  const std::uint8_t c[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  for (int i = 0; i < 4; ++i) _vertices.push_back({pos[i], uv[i], {c[0], c[1], c[2], c[3]}, slot});
  ++_batches.back().quadCount;
}

void UiMesh::AddQuad(const glm::vec2 pos[4], const glm::vec2 uv[4], const glm::vec4& color,
                     Texture* texture) {
  if (!(color.a > 0.0f)) return;
  if (!_clip) return Emit(pos, uv, color, texture);
  const UiRect& clip = *_clip;
  if (!AxisAligned(pos)) {
    // Rotated quads are rare in a mask (a spinning icon); keep them whole unless fully outside.
    UiRect box{pos[0], pos[0]};
    for (int i = 1; i < 4; ++i) box = {glm::min(box.min, pos[i]), glm::max(box.max, pos[i])};
    if (!box.Intersect(clip).Empty()) Emit(pos, uv, color, texture);
    return;
  }
  const UiRect box{glm::min(pos[0], pos[2]), glm::max(pos[0], pos[2])};
  const UiRect cut = box.Intersect(clip);
  if (cut.Empty()) return;
  if (cut.min == box.min && cut.max == box.max) return Emit(pos, uv, color, texture);
  // Interpolate the texture coordinates at the cut edges, whichever way the quad is wound.
  auto uvAt = [&](glm::vec2 p) {
    const float fx = box.Width() > 0.0f ? (p.x - pos[0].x) / (pos[2].x - pos[0].x) : 0.0f;
    const float fy = box.Height() > 0.0f ? (p.y - pos[0].y) / (pos[2].y - pos[0].y) : 0.0f;
    const glm::vec2 bottom = uv[0] + (uv[3] - uv[0]) * fx;
    const glm::vec2 top = uv[1] + (uv[2] - uv[1]) * fx;
    return bottom + (top - bottom) * fy;
  };
  glm::vec2 p[4];
  // Clamping each corner separately keeps the corner order, so the winding survives the cut.
  for (int i = 0; i < 4; ++i) p[i] = glm::clamp(pos[i], cut.min, cut.max);
  glm::vec2 t[4];
  for (int i = 0; i < 4; ++i) t[i] = uvAt(p[i]);
  Emit(p, t, color, texture);
}

void UiMesh::AddRect(const UiRect& rect, const UiRect& uv, const glm::vec4& color, Texture* texture) {
  const glm::vec2 p[4] = {rect.min, {rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}};
  const glm::vec2 t[4] = {uv.min, {uv.min.x, uv.max.y}, uv.max, {uv.max.x, uv.min.y}};
  AddQuad(p, t, color, texture);
}

}  // namespace hc::engine
