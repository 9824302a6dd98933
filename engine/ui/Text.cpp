#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/Utf8.h"

namespace hc::engine {

void Text::SetText(std::string_view text) {
  text_ = Utf8::Sanitize(text);
}

void Text::SetFontSize(int size) {
  fontSize_ = std::clamp(size, 1, 400);
}

void Text::SetLineSpacing(float s) {
  if (std::isfinite(s) && s > 0.0f) lineSpacing_ = s;
}

void Text::SetBestFit(bool on, int minSize) {
  bestFit_ = on;
  bestFitMin_ = std::clamp(minSize, 1, 400);
}

float Text::ScreenScale() const {
  // Screen pixels per canvas unit along y: the length of the transformed unit vector.
  const glm::mat4 m = GetTransform().LocalToWorldMatrix();
  const float s = std::sqrt(m[1][0] * m[1][0] + m[1][1] * m[1][1]);
  return std::isfinite(s) && s > 1e-4f ? s : 1.0f;
}

const TextLayoutResult& Text::LayoutFor(float scale, const glm::vec4& color) {
  FontLibrary& fonts = FontLibrary::Shared();
  const RectTransform* rect = Rect();
  const UiRect r = rect ? rect->Rect() : UiRect{};
  Key key{text_,
          fontSize_,
          scale,
          r.min,
          r.max,
          color,
          static_cast<int>(alignment_) | static_cast<int>(hOverflow_) << 4 |
              static_cast<int>(vOverflow_) << 5 | static_cast<int>(rich_) << 6 |
              static_cast<int>(bestFit_) << 7 | bestFitMin_ << 8 | static_cast<int>(script_) << 20,
          lineSpacing_,
          fonts.Generation()};
  if (cached_ && key == key_) return layout_;
  const std::vector<StyledChar> chars = RichText::Parse(text_, color, rich_);
  TextLayoutSettings s;
  s.unitsPerPixel = 1.0f / scale;
  s.rect = r;
  s.alignment = alignment_;
  s.wrap = hOverflow_ == HorizontalOverflow::Wrap;
  s.truncate = vOverflow_ == VerticalOverflow::Truncate;
  s.lineSpacing = lineSpacing_;
  s.script = script_;
  int size = fontSize_;
  for (;;) {
    s.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
    layout_ = TextLayout::Layout(chars, s, fonts);
    if (!bestFit_ || layout_.fits || size <= bestFitMin_) break;
    size = std::max(bestFitMin_, size - std::max(1, size / 12));
  }
  shownSize_ = size;
  key.generation = fonts.Generation();  // the layout may have restarted a full atlas
  key_ = key;
  cached_ = true;
  return layout_;
}

const TextLayoutResult& Text::Layout() {
  return LayoutFor(ScreenScale(), Color());
}

int Text::ShownFontSize() {
  Layout();
  return shownSize_;
}

glm::vec2 Text::PreferredSize() {
  FontLibrary& fonts = FontLibrary::Shared();
  const float scale = ScreenScale();
  TextLayoutSettings s;
  s.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize_) * scale)));
  s.unitsPerPixel = 1.0f / scale;
  s.rect = {{0.0f, -1e6f}, {1e6f, 0.0f}};
  s.wrap = false;
  s.truncate = false;
  s.lineSpacing = lineSpacing_;
  s.script = script_;
  return TextLayout::Layout(RichText::Parse(text_, Color(), rich_), s, fonts).size;
}

void Text::Populate(UiMesh& mesh, const glm::mat4& toScreen, const glm::vec4& color) {
  if (text_.empty()) return;
  // Colour from the tint and canvas groups multiplies the styled colours; lay out with the plain
  // colour so a fading label doesn't re-layout every frame.
  const glm::vec4 base = Color();
  glm::vec4 mul = Tint();
  if (base.a * mul.a > 0.0f) mul.a = color.a / base.a;
  const TextLayoutResult& layout = LayoutFor(ScreenScale(), base);
  // After the layout: the first layout is what starts the font library and its atlas.
  Texture* atlas = FontLibrary::Shared().AtlasTexture().get();
  if (!atlas) return;
  // Snap the first baseline to whole screen pixels so glyphs rasterised at their real size stay sharp.
  const glm::vec4 o = toScreen * glm::vec4(layout.origin, 0.0f, 1.0f);
  const glm::mat4 snapped =
      glm::translate(glm::mat4(1.0f), glm::vec3(std::round(o.x) - o.x, std::round(o.y) - o.y, 0.0f)) *
      toScreen;
  for (const PlacedGlyph& g : layout.glyphs)
    AddLocalQuad(mesh, snapped, g.rect.min, g.rect.max, g.uv.min, g.uv.max, g.color * mul, atlas);
}

}  // namespace hc::engine
