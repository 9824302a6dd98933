#pragma once
// The game's fonts and their glyph atlas. Faces come from Debian's font packages: Comfortaa for
// Latin and Cyrillic (DejaVu Sans behind it), Droid Sans Fallback for Chinese and Japanese. Each
// glyph comes from the first face of the text's chain that has it, so a Russian label with a CJK
// name in it still shows every character. Glyphs are rasterised through SDL2_ttf at the exact
// pixel size they are drawn at and packed into one atlas texture shared by every text: alpha only,
// starting small and growing as glyphs arrive, so a run pays for the glyphs it shows.
//
// Works without a window (SDL2_ttf needs no video), so text measurement is the same headless.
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

  // Sizes of the atlas: it starts at the first, doubles a side at a time as it fills and, full at
  // the largest, starts over empty.
  static constexpr int kFirstAtlasSide = 256;
  static constexpr int kLargestAtlasSide = 2048;

  const std::shared_ptr<Texture>& AtlasTexture() const { return _atlas; }
  // Bumped when the atlas grew or was full and started over; cached glyph positions are then stale.
  unsigned Generation() const { return _generation; }

 private:
  FontLibrary();
  struct Face;
  struct SizedFont;
  void* FontFor(int face, int pixelSize, bool bold);
  std::vector<int> Chain(FontScript script) const;
  struct Placed {
    Glyph glyph;
    int x = 0, y = 0;  // the bitmap's top-left in the atlas, pixels from the top-left
  };
  // Shelf packing in an atlas of this size.
  struct Shelves {
    int width = kFirstAtlasSide, height = kFirstAtlasSide;
    int shelfX = 0, shelfY = 0, shelfH = 0;
    // The top-left for a w x h bitmap, padded; false when it does not fit.
    bool Pack(int w, int h, int& x, int& y);
  };
  // Room for a w x h bitmap: the atlas grows, keeping every glyph, or (at the largest size)
  // starts over. False when no atlas could hold it.
  bool MakeRoom(int w, int h, int& x, int& y);
  // Packs every glyph again into an atlas of this size, tallest first; false if they do not fit.
  bool Repack(int width, int height);
  void Reset();
  void SetUv(Placed& placed) const;

  std::vector<std::unique_ptr<Face>> _faces;
  std::map<std::tuple<int, int, bool>, void*> _fonts;  // (face, size, bold) -> TTF_Font
  std::map<std::tuple<char32_t, int, bool, int>, Placed> _glyphs;
  std::shared_ptr<Texture> _atlas;
  Shelves _shelves;
  unsigned _generation = 0;
  bool _initTried = false;
  bool _ok = false;
};

}  // namespace hc::engine
