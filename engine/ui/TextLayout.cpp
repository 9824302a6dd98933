#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/ui/Graphemes.h"

namespace hc::engine {
namespace {

struct LineSpan {
  size_t begin = 0, end = 0;  // chars [begin, end), trailing spaces included
  float width = 0.0f;         // without trailing spaces
};

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x3000;
}

// Marks that may not begin a line in Japanese and Chinese: the long vowel mark, small kana,
// closing brackets and punctuation, so "クッキー" never breaks before its "ー". Accents and
// emoji joiners stay with the character they belong to.
bool CannotStartLine(char32_t c) {
  static constexpr std::u32string_view kMarks =
      U"ー〜、。，．・：；！？）」』】〕〉》〙〗｝］ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ々ゝゞヽ"
      U"ヾ"
      U"!),.:;?]}";
  return kMarks.find(c) != std::u32string_view::npos || Graphemes::Extends(c);
}

}  // namespace

bool TextLayout::IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FA1F);
}

TextLayoutResult TextLayout::Layout(const std::vector<StyledChar>& text, const TextLayoutSettings& s,
                                    FontLibrary& fonts) {
  TextLayoutResult result;
  if (s.pixelSize <= 0 || !(s.unitsPerPixel > 0.0f)) return result;
  std::vector<Glyph> glyphs(text.size());
  // A glyph added to a full atlas moves every glyph (the atlas grows) or drops them (it starts
  // over), so those taken before it are stale: take them all again. A second pass adds nothing.
  for (int pass = 0; pass < 3; ++pass) {
    const unsigned generation = fonts.Generation();
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i].ch == U'\n') continue;
      if (const Glyph* g = fonts.GetGlyph(text[i].ch, s.pixelSize, text[i].bold, s.script)) glyphs[i] = *g;
    }
    if (fonts.Generation() == generation) break;
  }
  const float maxWidth = s.rect.Width() / s.unitsPerPixel;
  const LineMetrics metrics = fonts.Metrics(s.pixelSize, s.script);
  const float lineHeight = std::max(1.0f, metrics.lineHeight * s.lineSpacing);

  // Greedy breaking over words; a CJK character is a word of its own, and a word longer than the
  // line is cut between characters.
  std::vector<LineSpan> lines;
  LineSpan line;
  float x = 0.0f;
  auto finish = [&](size_t end) {
    line.end = end;
    lines.push_back(line);
    line = LineSpan{end, end, 0.0f};
    x = 0.0f;
  };
  size_t i = 0;
  while (i < text.size()) {
    const char32_t c = text[i].ch;
    if (c == U'\n') {
      finish(i);
      line.begin = line.end = ++i;
      continue;
    }
    if (IsSpace(c)) {
      x += glyphs[i].advance;
      ++i;
      continue;
    }
    size_t j = i + 1;
    if (!IsCjk(c))
      while (j < text.size() && text[j].ch != U'\n' && !IsSpace(text[j].ch) && !IsCjk(text[j].ch)) ++j;
    while (j < text.size() && CannotStartLine(text[j].ch)) ++j;
    float wordWidth = 0.0f;
    for (size_t k = i; k < j; ++k) wordWidth += glyphs[k].advance;
    if (s.wrap && x + wordWidth > maxWidth && line.width > 0.0f) {
      finish(i);
    }
    if (s.wrap && wordWidth > maxWidth) {
      for (size_t k = i; k < j; ++k) {
        if (x + glyphs[k].advance > maxWidth && line.width > 0.0f) finish(k);
        x += glyphs[k].advance;
        line.width = x;
      }
    } else {
      x += wordWidth;
      line.width = x;
    }
    i = j;
  }
  finish(text.size());

  const float boxHeight = s.rect.Height() / s.unitsPerPixel;
  size_t shown = lines.size();
  if (s.truncate) {
    shown = 0;
    while (shown < lines.size() && (shown + 1) * lineHeight <= boxHeight + 0.5f) ++shown;
    // A single line still shows in a box too short for it, as a label squeezed by its layout would.
    if (shown == 0 && !lines.empty()) shown = 1;
  }
  result.fits = shown == lines.size() && static_cast<float>(lines.size()) * lineHeight <= boxHeight + 0.5f;
  float widest = 0.0f;
  for (size_t l = 0; l < shown; ++l) widest = std::max(widest, lines[l].width);
  if (!s.wrap && widest > maxWidth + 0.5f) result.fits = false;
  const float blockHeight = static_cast<float>(shown) * lineHeight;
  result.lineCount = static_cast<int>(shown);
  result.size = glm::vec2(widest, blockHeight) * s.unitsPerPixel;

  const int col = static_cast<int>(s.alignment) % 3, row = static_cast<int>(s.alignment) / 3;
  const float top = s.rect.max.y / s.unitsPerPixel;
  const float bottom = s.rect.min.y / s.unitsPerPixel;
  float blockTop = top;
  if (row == 1) blockTop = (top + bottom) * 0.5f + blockHeight * 0.5f;
  if (row == 2) blockTop = bottom + blockHeight;
  // Centre the ascent-descent band in each line's height so extra spacing splits evenly.
  const float inner = metrics.ascent - metrics.descent;
  const float lead = (lineHeight - inner) * 0.5f;
  const float left = s.rect.min.x / s.unitsPerPixel, right = s.rect.max.x / s.unitsPerPixel;
  for (size_t l = 0; l < shown; ++l) {
    const LineSpan& span = lines[l];
    float pen = left;
    if (col == 1) pen = (left + right) * 0.5f - span.width * 0.5f;
    if (col == 2) pen = right - span.width;
    const float baseline = blockTop - static_cast<float>(l) * lineHeight - lead - metrics.ascent;
    if (l == 0) result.origin = glm::vec2(pen, baseline) * s.unitsPerPixel;
    for (size_t k = span.begin; k < span.end && k < text.size(); ++k) {
      const Glyph& g = glyphs[k];
      if (g.hasBitmap) {
        const glm::vec2 lo(pen + g.offset.x, baseline + g.offset.y);
        result.glyphs.push_back(
            {{lo * s.unitsPerPixel, (lo + g.size) * s.unitsPerPixel}, g.uv, text[k].color});
      }
      pen += g.advance;
    }
  }
  return result;
}

}  // namespace hc::engine
