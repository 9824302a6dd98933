#pragma once
// The game's fonts and their glyph atlas. Faces come from Debian's font packages: Comfortaa for
// Latin and Cyrillic (DejaVu Sans behind it), Droid Sans Fallback for Chinese and Japanese. Each
// glyph comes from the first face of the text's chain that has it, so a Russian label with a CJK
// name in it still shows every character. Glyphs are rasterised through SDL2_ttf at the exact
// pixel size they are drawn at and packed into one atlas texture shared by every text.
//
// Works without a window (SDL2_ttf needs no video), so text measurement is the same headless.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/UiRect.h"

namespace hc::engine {

class Texture;

// Which face a text prefers: CJK texts put the CJK face first so their punctuation and digits match.
enum class FontScript { Default, Cjk };

struct Glyph {
  UiRect uv;               // in the atlas texture
  glm::vec2 size{0.0f};    // bitmap size, pixels
  glm::vec2 offset{0.0f};  // bitmap's bottom-left from the pen position on the baseline
  float advance = 0.0f;
  bool hasBitmap = false;  // false for spaces
};

struct LineMetrics {
  float ascent = 0.0f;
  float descent = 0.0f;  // negative, below the baseline
  float lineHeight = 0.0f;
};

class FontLibrary {
 public:
  static FontLibrary& Shared();
  // The chain for a language code ("EN", "ru", "CN", "ja", ...).
  static FontScript ScriptForLanguage(std::string_view language);

  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // False (logged once) when SDL2_ttf or every face is missing; texts then draw nothing.
  bool Available();
  const Glyph* GetGlyph(char32_t ch, int pixelSize, bool bold, FontScript script);
  LineMetrics Metrics(int pixelSize, FontScript script);
  // True when some face of the chain has the character.
  bool HasGlyph(char32_t ch, FontScript script);

  const std::shared_ptr<Texture>& AtlasTexture() const { return _atlas; }
  // Bumped when the atlas was full and started over; cached glyph positions are then stale.
  unsigned Generation() const { return _generation; }
  // Sends new glyphs to the atlas texture (once per frame).
  void FlushAtlas();

 private:
  FontLibrary();
  struct Face;
  struct SizedFont;
  void* FontFor(int face, int pixelSize, bool bold);
  std::vector<int> Chain(FontScript script) const;
  bool Pack(int w, int h, int& x, int& y);
  void Reset();

  std::vector<std::unique_ptr<Face>> _faces;
  std::map<std::tuple<int, int, bool>, void*> _fonts;  // (face, size, bold) -> TTF_Font
  std::map<std::tuple<char32_t, int, bool, int>, Glyph> _glyphs;
  std::shared_ptr<Texture> _atlas;
  std::vector<std::uint8_t> _pixels;
  int _atlasSize = 2048;
  int _shelfX = 0, _shelfY = 0, _shelfH = 0;
  unsigned _generation = 0;
  bool _dirty = false;
  bool _initTried = false;
  bool _ok = false;
};

}  // namespace hc::engine
