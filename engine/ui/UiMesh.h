#pragma once
// The vertices of one frame of user interface, in draw order, cut into batches. A batch may use up
// to kTextureSlots different textures (the shader picks one per vertex), so sprites from the art
// atlas and glyphs from the glyph atlas interleave without breaking the batch; one draw call per
// batch. Clipping by scroll masks is done here on the CPU, so masks don't break batches either.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/UiRect.h"

namespace hc::engine {

class Texture;

struct UiVertex {
  glm::vec2 position;  // screen pixels
  glm::vec2 uv;
  std::uint8_t color[4];
  float slot;  // texture slot of the batch, or kNoTexture for plain colour
};

class UiMesh {
 public:
  static constexpr int kTextureSlots = 4;
  static constexpr float kNoTexture = 8.0f;

  struct Batch {
    int firstQuad = 0;
    int quadCount = 0;
    std::array<Texture*, kTextureSlots> textures{};
  };

  void Clear();
  // Later quads are clipped to this screen rectangle (nullopt: no clipping).
  void SetClip(const std::optional<UiRect>& clip) { _clip = clip; }
  // Corners in order bottom-left, top-left, top-right, bottom-right (a triangle repeats its last
  // corner). `texture` null draws plain colour.
  void AddQuad(const glm::vec2 pos[4], const glm::vec2 uv[4], const glm::vec4& color, Texture* texture);
  void AddRect(const UiRect& rect, const UiRect& uv, const glm::vec4& color, Texture* texture);

  const std::vector<UiVertex>& Vertices() const { return _vertices; }
  const std::vector<Batch>& Batches() const { return _batches; }
  int QuadCount() const { return static_cast<int>(_vertices.size() / 4); }
  int DrawCalls() const { return static_cast<int>(_batches.size()); }

 private:
  float SlotFor(Texture* texture);
  void Emit(const glm::vec2 pos[4], const glm::vec2 uv[4], const glm::vec4& color, Texture* texture);

  std::vector<UiVertex> _vertices;
  std::vector<Batch> _batches;
  std::optional<UiRect> _clip;
};

}  // namespace hc::engine
