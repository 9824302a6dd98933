/*
 * Draws a model into an RGBA buffer on the CPU by projecting piece positions straight down onto a
 * square. Pieces are painted in list order, so a later one covers an earlier one where they
 * overlap. Hidden pieces are skipped, so the picture follows whatever ShowParts last left visible.
 */
#include "game/modes/creator/CookieIconPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/carving/CookiePart.h"
#include "game/modes/creator/BaseCookieModel.h"
#include "game/modes/creator/CookieMaterials.h"

namespace hc::modes::creator {

std::vector<std::uint8_t> CookieIconPainter::Paint(const BaseCookieModel& model, int side) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side) * side * 4, 0);
  if (side <= 0) return rgba;
  // Pixels per world unit, with a 2% margin around the plate: a side of 128 gives 128 / 5.1, about
  // 25.1. A piece then has a radius of ceil(0.07 * 25.1) = 2 pixels, a block 5 pixels wide.
  const float scale = static_cast<float>(side) / (2.0f * CookieMaterials::kPlateRadius * 1.02f);
  const int radius = std::max(1, static_cast<int>(std::ceil(0.07f * scale)));
  for (const carving::CookiePart* part : model.PartsObject()) {
    if (!part) continue;
    const auto* renderer = part->GetGameObject().GetComponent<engine::MeshRenderer>();
    // Dough colour for a piece without a renderer or material.
    glm::vec4 colour(0.93f, 0.76f, 0.47f, 1.0f);
    if (renderer && renderer->SharedMaterial()) colour = renderer->SharedMaterial()->Color() * renderer->tint;
    if (!part->GetGameObject().ActiveSelf()) continue;
    const glm::vec3 p = part->GetTransform().LocalPosition();
    const int cx = static_cast<int>(side * 0.5f + p.x * scale);
    const int cy = static_cast<int>(side * 0.5f - p.z * scale);  // +z is away from the player: up
    // Both loops are cut to the picture, so a piece at or beyond the edge is clipped instead of
    // writing outside the buffer.
    for (int y = std::max(0, cy - radius); y <= std::min(side - 1, cy + radius); ++y)
      for (int x = std::max(0, cx - radius); x <= std::min(side - 1, cx + radius); ++x) {
        std::uint8_t* px = &rgba[(static_cast<std::size_t>(y) * side + x) * 4];
        for (int c = 0; c < 3; ++c)
          px[c] = static_cast<std::uint8_t>(std::clamp(colour[c], 0.0f, 1.0f) * 255.0f);
        px[3] = 255;
      }
  }
  return rgba;
}

}  // namespace hc::modes::creator
