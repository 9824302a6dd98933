// The glyph atlas starts small and grows as texts arrive. Growing moves every glyph, so what it
// must keep: each glyph's pixels where its coordinates say, in every script the game ships, and no
// layout left pointing at a glyph's old place.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace hc::testing {
namespace {

using namespace hc::engine;

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;  // from the atlas's top-left
};

PixelRect RectOf(const Glyph& g, const Texture& atlas) {
  const float W = static_cast<float>(atlas.Width()), H = static_cast<float>(atlas.Height());
  return {static_cast<int>(std::lround(g.uv.min.x * W)),
          static_cast<int>(std::lround((1.0f - g.uv.max.y) * H)), static_cast<int>(g.size.x),
          static_cast<int>(g.size.y)};
}

std::vector<std::uint8_t> PixelsOf(const Glyph& g, const Texture& atlas) {
  const PixelRect r = RectOf(g, atlas);
  std::vector<std::uint8_t> out;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x)
      out.push_back(static_cast<std::uint8_t>(atlas.PixelAt(x, y) & 0xff));
  return out;
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(FontAtlas, EveryLanguagesGlyphsKeepTheirPixelsWhileTheAtlasGrows) {
  FontLibrary& fonts = FontLibrary::Shared();
  ASSERT_TRUE(fonts.Available());
  const struct {
    const char* language;
    const char* text;
  } languages[] = {
      {"EN", "Carve the cookie!"},      {"RU", "Вырежи печенье! Ёж"}, {"DE", "Plätzchen ausstechen: Größe"},
      {"PT", "Recorte o biscoito ção"}, {"CN", "雕刻饼干吧！蜂蜜"},   {"JP", "クッキーを彫ろう！ひらがな"},
  };
  struct Seen {
    std::string language;
    char32_t ch;
    int size;
    FontScript script;
    std::vector<std::uint8_t> pixels;  // as rasterised, taken at once
  };
  std::vector<Seen> seen;
  const int side = fonts.AtlasTexture()->Width() * fonts.AtlasTexture()->Height();
  const unsigned generation = fonts.Generation();
  // Sizes no other text uses, large enough that the atlas has to grow more than once.
  for (int size : {61, 77, 93}) {
    for (const auto& l : languages) {
      const FontScript script = FontLibrary::ScriptForLanguage(l.language);
      for (char32_t ch : Utf8::Decode(l.text)) {
        if (ch == U' ') continue;
        const Glyph* g = fonts.GetGlyph(ch, size, false, script);
        ASSERT_NE(g, nullptr) << l.language;
        ASSERT_TRUE(g->hasBitmap) << l.language << " U+" << std::hex << static_cast<unsigned>(ch);
        seen.push_back({l.language, ch, size, script, PixelsOf(*g, *fonts.AtlasTexture())});
      }
    }
  }
  const Texture& atlas = *fonts.AtlasTexture();
  ASSERT_NE(fonts.Generation(), generation) << "the atlas did not grow; the test shows nothing";
  EXPECT_GT(atlas.Width() * atlas.Height(), side);
  EXPECT_LE(atlas.Width(), FontLibrary::kLargestAtlasSide);
  EXPECT_LE(atlas.Height(), FontLibrary::kLargestAtlasSide);
  EXPECT_EQ(atlas.Format(), TextureFormat::Alpha8);

  std::vector<PixelRect> rects;
  for (const Seen& s : seen) {
    const Glyph* g = fonts.GetGlyph(s.ch, s.size, false, s.script);
    ASSERT_NE(g, nullptr);
    const std::vector<std::uint8_t> now = PixelsOf(*g, atlas);
    EXPECT_EQ(now, s.pixels) << s.language << " U+" << std::hex << static_cast<unsigned>(s.ch) << std::dec
                             << " at " << s.size << " px moved without its pixels";
    bool inked = false;
    for (std::uint8_t a : now) inked |= a > 0;
    EXPECT_TRUE(inked) << s.language << " U+" << std::hex << static_cast<unsigned>(s.ch);
    rects.push_back(RectOf(*g, atlas));
  }
  // The same glyph asked for twice is one entry; any two different ones must not share pixels.
  for (size_t i = 0; i < rects.size(); ++i)
    for (size_t j = i + 1; j < rects.size(); ++j) {
      const bool same =
          seen[i].ch == seen[j].ch && seen[i].size == seen[j].size && seen[i].script == seen[j].script;
      if (!same) {
        EXPECT_FALSE(Overlap(rects[i], rects[j])) << seen[i].language << " and " << seen[j].language;
      }
    }
}

// Regression: a layout that made the atlas grow kept the old places of the glyphs it had taken
// before the growth, so the start of the text drew other glyphs' pixels.
TEST(FontAtlas, ALayoutThatGrowsTheAtlasPointsAtWhereItsGlyphsAreNow) {
  FontLibrary& fonts = FontLibrary::Shared();
  ASSERT_TRUE(fonts.Available());
  const Texture& atlas = *fonts.AtlasTexture();
  if (atlas.Width() >= FontLibrary::kLargestAtlasSide && atlas.Height() >= FontLibrary::kLargestAtlasSide)
    GTEST_SKIP() << "the atlas is already at its largest in this process";
  const std::string text = "雕刻饼干吧蜂蜜クッキーを彫ろうひらがなカタカナ漢字中文日本語";
  // More glyph area than the atlas has, so it must grow while this one text lays out.
  const long long chars = static_cast<long long>(Utf8::Decode(text).size());
  const int size = static_cast<int>(std::ceil(std::sqrt(1.3 * atlas.Width() * atlas.Height() / chars)));
  ASSERT_LE(size, 400) << "glyphs that large are not kept";
  TextLayoutSettings s;
  s.pixelSize = size;
  s.rect = {{0.0f, -4000.0f}, {4000.0f, 0.0f}};
  s.script = FontScript::Cjk;
  const unsigned generation = fonts.Generation();
  const TextLayoutResult layout = TextLayout::Layout(RichText::Parse(text, glm::vec4(1.0f), false), s, fonts);
  ASSERT_NE(fonts.Generation(), generation);
  const std::vector<char32_t> codepoints = Utf8::Decode(text);
  ASSERT_EQ(layout.glyphs.size(), codepoints.size());
  for (size_t i = 0; i < codepoints.size(); ++i) {
    const Glyph* g = fonts.GetGlyph(codepoints[i], size, false, FontScript::Cjk);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(layout.glyphs[i].uv.min, g->uv.min) << "glyph " << i;
    EXPECT_EQ(layout.glyphs[i].uv.max, g->uv.max) << "glyph " << i;
  }
}

}  // namespace
}  // namespace hc::testing
