/*
 * Shared drawing path of the canvas graphics: Draw settles the final colour, skips what would be
 * invisible and hands the rest to the subclass's Populate, which can send its rectangles through
 * AddLocalQuad.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace hc::engine {

RectTransform* Graphic::Rect() const {
  // A RectTransform lives as long as its object, so the first lookup stays valid.
  if (!_rect) _rect = GetComponent<RectTransform>();
  return _rect;
}

bool Graphic::HitTest(glm::vec2 screen) const {
  const RectTransform* rect = Rect();
  return rect && rect->ContainsScreenPoint(screen);
}

void Graphic::Draw(UiMesh& mesh, float alpha) {
  glm::vec4 c = _color * _tint;
  c.a *= alpha;
  // Written as a negated test so a NaN alpha is skipped too. The Rect check lets Populate use
  // Rect() without testing it.
  if (!(c.a > 0.0f) || !Rect()) return;
  Populate(mesh, GetTransform().LocalToWorldMatrix(), c);
}

void Graphic::AddLocalQuad(UiMesh& mesh, const glm::mat4& m, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin,
                           glm::vec2 uvMax, const glm::vec4& color, Texture* texture) {
  // Positions and texture coordinates must list the corners in the same order.
  const glm::vec2 local[4] = {min, {min.x, max.y}, max, {max.x, min.y}};
  const glm::vec2 uv[4] = {uvMin, {uvMin.x, uvMax.y}, uvMax, {uvMax.x, uvMin.y}};
  glm::vec2 p[4];
  for (int i = 0; i < 4; ++i) {
    const glm::vec4 w = m * glm::vec4(local[i], 0.0f, 1.0f);
    p[i] = {w.x, w.y};
  }
  mesh.AddQuad(p, uv, color, texture);
}

}  // namespace hc::engine
