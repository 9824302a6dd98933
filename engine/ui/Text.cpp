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
  _text = Utf8::Sanitize(text);
}

void Text::SetFontSize(int size) {
  _fontSize = std::clamp(size, 1, 400);
}

void Text::SetLineSpacing(float s) {
  if (std::isfinite(s) && s > 0.0f) _lineSpacing = s;
}

void Text::SetBestFit(bool on, int minSize) {
  _bestFit = on;
  _bestFitMin = std::clamp(minSize, 1, 400);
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
  Key key{_text,
          _fontSize,
          scale,
          r.min,
          r.max,
          color,
          static_cast<int>(_alignment) | static_cast<int>(_hOverflow) << 4 |
              static_cast<int>(_vOverflow) << 5 | static_cast<int>(_rich) << 6 |
              static_cast<int>(_bestFit) << 7 | _bestFitMin << 8 | static_cast<int>(_script) << 20,
          _lineSpacing,
          fonts.Generation()};
  if (_cached && key == _key) return _layout;
  const std::vector<StyledChar> chars = RichText::Parse(_text, color, _rich);
  TextLayoutSettings s;
  s.unitsPerPixel = 1.0f / scale;
  s.rect = r;
  s.alignment = _alignment;
  s.wrap = _hOverflow == HorizontalOverflow::Wrap;
  s.truncate = _vOverflow == VerticalOverflow::Truncate;
  s.lineSpacing = _lineSpacing;
  s.script = _script;
  int size = _fontSize;
  for (;;) {
    s.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
    _layout = TextLayout::Layout(chars, s, fonts);
    if (!_bestFit || _layout.fits || size <= _bestFitMin) break;
    size = std::max(_bestFitMin, size - std::max(1, size / 12));
  }
  _shownSize = size;
  key.generation = fonts.Generation();  // the layout may have restarted a full atlas
  _key = key;
  _cached = true;
  return _layout;
}

const TextLayoutResult& Text::Layout() {
  return LayoutFor(ScreenScale(), Color());
}

int Text::ShownFontSize() {
  Layout();
  return _shownSize;
}

glm::vec2 Text::PreferredSize() {
  FontLibrary& fonts = FontLibrary::Shared();
  const float scale = ScreenScale();
  TextLayoutSettings s;
  s.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(_fontSize) * scale)));
  s.unitsPerPixel = 1.0f / scale;
  s.rect = {{0.0f, -1e6f}, {1e6f, 0.0f}};
  s.wrap = false;
  s.truncate = false;
  s.lineSpacing = _lineSpacing;
  s.script = _script;
  return TextLayout::Layout(RichText::Parse(_text, Color(), _rich), s, fonts).size;
}

void Text::Populate(UiMesh& mesh, const glm::mat4& toScreen, const glm::vec4& color) {
  if (_text.empty()) return;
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
