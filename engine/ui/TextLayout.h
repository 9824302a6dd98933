#pragma once
// Places the glyphs of a styled text in a rectangle: line breaks at spaces (and between any two
// CJK characters, which have no spaces), explicit newlines, horizontal and vertical alignment,
// wrapping or overflow, and truncation of the lines that don't fit. Works in screen pixels at the
// glyphs' real size, then reports positions in the rectangle's own units.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiRect.h"

namespace hc::engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct TextLayoutSettings {
  int pixelSize = 32;          // glyph size in screen pixels
  float unitsPerPixel = 1.0f;  // rectangle units per screen pixel
  UiRect rect;                 // in rectangle units
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool truncate = true;  // drop lines that fall below the rectangle
  float lineSpacing = 1.0f;
  FontScript script = FontScript::Default;
};

struct PlacedGlyph {
  UiRect rect;  // rectangle units
  UiRect uv;
  glm::vec4 color;
};

struct TextLayoutResult {
  std::vector<PlacedGlyph> glyphs;
  glm::vec2 size{0.0f};  // extent of the laid-out lines, rectangle units
  int lineCount = 0;
  bool fits = true;        // every line fitted vertically (and horizontally without wrap)
  glm::vec2 origin{0.0f};  // first line's pen start on its baseline, rectangle units
};

class TextLayout {
 public:
  static bool IsCjk(char32_t ch);
  static TextLayoutResult Layout(const std::vector<StyledChar>& text, const TextLayoutSettings& settings,
                                 FontLibrary& fonts);
};

}  // namespace hc::engine
