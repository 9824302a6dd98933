/*
 * Turns characters into glyph bitmaps packed in one alpha atlas. GetGlyph answers from its cache
 * or walks the script's face chain, renders with SDL2_ttf, trims the cell, asks MakeRoom for a
 * spot and writes the pixels there. Fonts are opened on demand per face, size and weight and kept
 * until the library is destroyed. _shelves describes the current atlas texture, so its size and
 * the texture's have to change together, and glyph coordinates follow through SetUv. Each repack
 * or reset bumps _generation, which tells holders of old coordinates to fetch them again.
 */
#include "engine/ui/FontLibrary.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace hc::engine {

// File paths of one typeface. Available clears `bold` when that file is not installed, so FontFor
// needs no file check of its own.
struct FontLibrary::Face {
  std::string regular;
  std::string bold;  // empty: the regular face emboldened
};

namespace {

constexpr const char* kComfortaa = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";
constexpr const char* kComfortaaBold = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kDroid = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
// Last in every chain and optional: the symbols and emoji players type into names, drawn in one
// colour like any text.
constexpr const char* kSymbola = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf";
// Empty pixels kept on each side of a bitmap, so neighbours on a shelf lie two pixels apart and
// filtered sampling at an edge does not pick up the next glyph.
constexpr int kPad = 1;

}  // namespace

FontLibrary& FontLibrary::Shared() {
  static FontLibrary library;
  return library;
}

FontScript FontLibrary::ScriptForLanguage(std::string_view language) {
  std::string code;
  // Only the first two letters count, in either case: "zh-Hans" becomes "zh" and selects Cjk,
  // while an empty string gives Default. The cast to unsigned char is needed because tolower is
  // undefined for negative values.
  for (char c : language.substr(0, 2)) code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return (code == "cn" || code == "zh" || code == "jp" || code == "ja" || code == "ko") ? FontScript::Cjk
                                                                                        : FontScript::Default;
}

FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary() {
  if (TTF_WasInit()) {
    // Fonts have to be closed while SDL2_ttf is still running, hence before TTF_Quit.
    for (auto& [key, font] : _fonts) TTF_CloseFont(static_cast<TTF_Font*>(font));
    TTF_Quit();
  }
}

bool FontLibrary::Available() {
  // The first outcome sticks, failure included, so the errors below are logged once and fonts
  // installed later are not noticed by this process.
  if (_initTried) return _ok;
  _initTried = true;
  if (TTF_Init() != 0) {
    Log::Error(std::string("fonts: SDL2_ttf could not start: ") + TTF_GetError());
    return false;
  }
  auto exists = [](const char* p) { return std::filesystem::exists(p); };
  // The order is a contract: Chain refers to these faces by index. A missing face therefore still
  // pushes a null entry, which keeps the later indices in place.
  const Face wanted[] = {{kComfortaa, kComfortaaBold}, {kDejaVu, kDejaVuBold}, {kDroid, ""}, {kSymbola, ""}};
  for (const Face& f : wanted) {
    if (!exists(f.regular.c_str())) {
      if (f.regular == kSymbola) {
        _faces.push_back(nullptr);  // emoji then draw as the missing-glyph box
        continue;
      }
      Log::Warning("fonts: missing " + f.regular + " (install the font packages with tools/setup.sh)");
      _faces.push_back(nullptr);
      continue;
    }
    Face face = f;
    if (!face.bold.empty() && !exists(face.bold.c_str())) face.bold.clear();
    _faces.push_back(std::make_unique<Face>(face));
  }
  _ok = std::any_of(_faces.begin(), _faces.end(), [](const auto& f) { return f != nullptr; });
  if (!_ok) Log::Error("fonts: no font face found; texts are not drawn");
  _atlas =
      Texture::FromAlpha(_shelves.width, _shelves.height,
                         std::vector<std::uint8_t>(static_cast<size_t>(_shelves.width) * _shelves.height, 0));
  if (_atlas) _atlas->SetName("glyph atlas");
  return _ok;
}

std::vector<int> FontLibrary::Chain(FontScript script) const {
  // Indices into _faces: 0 Comfortaa, 1 DejaVu, 2 Droid, 3 Symbola.
  return script == FontScript::Cjk ? std::vector<int>{2, 0, 1, 3} : std::vector<int>{0, 1, 2, 3};
}

// Returns a TTF_Font, or nullptr for a missing face or a file that does not open. The cache keeps
// ownership; callers must not close it.
void* FontLibrary::FontFor(int face, int pixelSize, bool bold) {
  if (face < 0 || face >= static_cast<int>(_faces.size()) || !_faces[face]) return nullptr;
  const auto key = std::make_tuple(face, pixelSize, bold);
  if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
  const Face& f = *_faces[face];
  // Without a bold file the regular one is opened and SDL2_ttf thickens it.
  const bool ownBold = bold && !f.bold.empty();
  TTF_Font* font = TTF_OpenFont((ownBold ? f.bold : f.regular).c_str(), pixelSize);
  if (font) {
    if (bold && !ownBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  } else {
    Log::Error(std::string("fonts: could not open ") + f.regular + ": " + TTF_GetError());
  }
  // A failed open is stored as null too, so the file is not retried and the error is not repeated
  // for every glyph.
  _fonts[key] = font;
  return font;
}

bool FontLibrary::HasGlyph(char32_t ch, FontScript script) {
  if (!Available()) return false;
  // Which characters a face covers does not depend on size, so one fixed size serves every query.
  for (int face : Chain(script))
    if (auto* font = static_cast<TTF_Font*>(FontFor(face, 16, false)))
      if (TTF_GlyphIsProvided32(font, ch)) return true;
  return false;
}

// Takes the first face of the chain that opens, in regular weight, so line height stays the same
// whether a text is bold or borrows glyphs from fallback faces. All zeros when nothing opens.
LineMetrics FontLibrary::Metrics(int pixelSize, FontScript script) {
  LineMetrics m;
  if (!Available()) return m;
  for (int face : Chain(script)) {
    if (auto* font = static_cast<TTF_Font*>(FontFor(face, pixelSize, false))) {
      m.ascent = static_cast<float>(TTF_FontAscent(font));
      m.descent = static_cast<float>(TTF_FontDescent(font));
      m.lineHeight = static_cast<float>(TTF_FontLineSkip(font));
      return m;
    }
  }
  return m;
}

// Fills shelves left to right, then opens a new one below the tallest bitmap so far. In an empty
// 256-wide atlas a 10 x 12 bitmap lands at (1, 1) and moves the cursor to 12 with shelf height 14;
// a bitmap that no longer fits the row starts at y = 15. On failure x and y stay unset, though the
// cursor may already have moved to a new shelf.
bool FontLibrary::Shelves::Pack(int w, int h, int& x, int& y) {
  if (w + 2 * kPad > width || h + 2 * kPad > height) return false;
  if (shelfX + w + 2 * kPad > width) {
    shelfY += shelfH;
    shelfX = 0;
    shelfH = 0;
  }
  if (shelfY + h + 2 * kPad > height) return false;
  x = shelfX + kPad;
  y = shelfY + kPad;
  shelfX += w + 2 * kPad;
  shelfH = std::max(shelfH, h + 2 * kPad);
  return true;
}

void FontLibrary::SetUv(Placed& p) const {
  const float W = static_cast<float>(_shelves.width), H = static_cast<float>(_shelves.height);
  const float w = p.glyph.size.x, h = p.glyph.size.y;
  // Pixel rows count from the top but v counts from the bottom, so the flip puts the bitmap's
  // lower edge in uv.min. With height 256, y = 1 and h = 12, v runs from 1 - 13/256 to 1 - 1/256.
  p.glyph.uv = {{p.x / W, 1.0f - (p.y + h) / H}, {(p.x + w) / W, 1.0f - p.y / H}};
}

bool FontLibrary::Repack(int width, int height) {
  std::vector<Placed*> order;
  for (auto& [key, placed] : _glyphs)
    if (placed.glyph.hasBitmap) order.push_back(&placed);
  // Tallest first: shelves then waste little above their shorter glyphs.
  std::stable_sort(order.begin(), order.end(),
                   [](const Placed* a, const Placed* b) { return a->glyph.size.y > b->glyph.size.y; });
  // Packs into a local copy first: when something does not fit, the atlas, the glyphs and _shelves
  // are all still untouched.
  Shelves shelves{width, height};
  std::vector<std::pair<int, int>> spots(order.size());
  for (size_t i = 0; i < order.size(); ++i)
    if (!shelves.Pack(static_cast<int>(order[i]->glyph.size.x), static_cast<int>(order[i]->glyph.size.y),
                      spots[i].first, spots[i].second))
      return false;
  // The old rows are addressed with the old _shelves.width, so the copy must finish before
  // _shelves is replaced.
  const std::vector<std::uint8_t>& old = _atlas->Pixels();
  std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * height, 0);
  for (size_t i = 0; i < order.size(); ++i) {
    const int w = static_cast<int>(order[i]->glyph.size.x), h = static_cast<int>(order[i]->glyph.size.y);
    for (int r = 0; r < h; ++r)
      std::copy_n(&old[static_cast<size_t>(order[i]->y + r) * _shelves.width + order[i]->x], w,
                  &pixels[static_cast<size_t>(spots[i].second + r) * width + spots[i].first]);
  }
  // Has to precede SetUv, which divides by the size in _shelves.
  _shelves = shelves;
  for (size_t i = 0; i < order.size(); ++i) {
    order[i]->x = spots[i].first;
    order[i]->y = spots[i].second;
    SetUv(*order[i]);
  }
  _atlas->SetPixels(width, height, std::move(pixels));
  ++_generation;
  return true;
}

bool FontLibrary::MakeRoom(int w, int h, int& x, int& y) {
  if (_shelves.Pack(w, h, x, y)) return true;
  // One side at a time, the shorter first, so the atlas stays near square and no bigger than its
  // glyphs need.
  int width = _shelves.width, height = _shelves.height;
  // From 256 x 256 the sizes tried are 512 x 256, 512 x 512, 1024 x 512 and so on up to 2048 x
  // 2048. A size that holds the old glyphs but not the new one just leads to the next.
  while (width < kLargestAtlasSide || height < kLargestAtlasSide) {
    if (height < width)
      height *= 2;
    else
      width *= 2;
    if (Repack(width, height) && _shelves.Pack(w, h, x, y)) return true;
  }
  // Full at the largest size: start over empty there; every text lays out again.
  _shelves = Shelves{kLargestAtlasSide, kLargestAtlasSide};
  // Reset reads the size from _shelves, so the largest size is set first. The final Pack fails
  // only for a bitmap over 2046 pixels on a side, padding included in the limit.
  Reset();
  return _shelves.Pack(w, h, x, y);
}

// Destroys every cached glyph, so pointers handed out by GetGlyph dangle afterwards. Open fonts
// are kept.
void FontLibrary::Reset() {
  _glyphs.clear();
  _shelves = Shelves{_shelves.width, _shelves.height};
  _atlas->SetPixels(_shelves.width, _shelves.height,
                    std::vector<std::uint8_t>(static_cast<size_t>(_shelves.width) * _shelves.height, 0));
  ++_generation;
}

// The pointer belongs to the cache and lasts until the next Reset, which any later call that adds
// a glyph may trigger. Null results are not cached and are tried again on the next call.
const Glyph* FontLibrary::GetGlyph(char32_t ch, int pixelSize, bool bold, FontScript script) {
  if (!Available() || pixelSize <= 0) return nullptr;
  // Capped before the key is built, so all larger requests share the 512 pixel entry, and its
  // metrics are those of 512.
  pixelSize = std::min(pixelSize, 512);
  const auto key = std::make_tuple(ch, pixelSize, bold, static_cast<int>(script));
  if (auto it = _glyphs.find(key); it != _glyphs.end()) return &it->second.glyph;
  // MakeRoom, Repack and Reset use the atlas without checking it and rely on this test.
  if (!_atlas) return nullptr;

  TTF_Font* font = nullptr;
  for (int face : Chain(script)) {
    auto* f = static_cast<TTF_Font*>(FontFor(face, pixelSize, bold));
    if (f && TTF_GlyphIsProvided32(f, ch)) {
      font = f;
      break;
    }
  }
  Placed placed;
  Glyph& g = placed.glyph;
  // Joiners, variation selectors and tags only steer how their neighbours look: where no face
  // knows them they take no room rather than showing as boxes between the emoji they join.
  const bool ignorable = (ch >= 0x200B && ch <= 0x200F) || (ch >= 0x2060 && ch <= 0x206F) ||
                         (ch >= 0xFE00 && ch <= 0xFE0F) || (ch >= 0xE0000 && ch <= 0xE0FFF);
  if (!font && ignorable) return &_glyphs.emplace(key, placed).first->second.glyph;
  if (!font) {
    // Nothing has it: draw the first face's missing-glyph box rather than dropping the character.
    for (int face : Chain(script))
      if ((font = static_cast<TTF_Font*>(FontFor(face, pixelSize, bold)))) break;
    if (!font) return nullptr;
  }
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  TTF_GlyphMetrics32(font, ch, &minx, &maxx, &miny, &maxy, &advance);
  g.advance = static_cast<float>(advance);
  SDL_Surface* raw = TTF_RenderGlyph32_Blended(font, ch, SDL_Color{255, 255, 255, 255});
  // RGBA32 fixes the byte order in memory, so alpha is byte 3 of each pixel on any platform.
  SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (raw) SDL_FreeSurface(raw);
  if (s) {
    // Trim the empty margins of the line-high cell SDL2_ttf renders.
    const auto* px = static_cast<const std::uint8_t*>(s->pixels);
    // The bounds start inverted: a cell without ink leaves c1 below c0, and the glyph is cached
    // with its advance alone, as for a space.
    int c0 = s->w, c1 = -1, r0 = s->h, r1 = -1;
    for (int r = 0; r < s->h; ++r)
      for (int c = 0; c < s->w; ++c)
        if (px[r * s->pitch + c * 4 + 3] > 0)
          c0 = std::min(c0, c), c1 = std::max(c1, c), r0 = std::min(r0, r), r1 = std::max(r1, r);
    if (c1 >= c0 && r1 >= r0) {
      const int w = c1 - c0 + 1, h = r1 - r0 + 1;
      // The new glyph is not in _glyphs yet, so a repack or reset in here cannot move or erase it,
      // and the spot returned belongs to the final layout.
      if (!MakeRoom(w, h, placed.x, placed.y)) {
        SDL_FreeSurface(s);
        return nullptr;
      }
      std::vector<std::uint8_t> alpha(static_cast<size_t>(w) * h);
      for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
          alpha[static_cast<size_t>(r) * w + c] = px[(r0 + r) * s->pitch + (c0 + c) * 4 + 3];
      _atlas->WriteBlock(placed.x, placed.y, w, h, alpha.data(), static_cast<size_t>(w));
      g.size = {static_cast<float>(w), static_cast<float>(h)};
      SetUv(placed);
      const float ascent = static_cast<float>(TTF_FontAscent(font));
      // Rows count down from the cell's top and the baseline lies `ascent` rows below it. With
      // ascent 20, ink ending in row 19 gives 0 and rests on the baseline; ending in row 23 gives
      // -4, a descender.
      g.offset = {static_cast<float>(c0 + std::min(0, minx)), ascent - static_cast<float>(r1 + 1)};
      g.hasBitmap = true;
    }
    SDL_FreeSurface(s);
  }
  // Map nodes do not move on insertion, so this address survives later glyphs.
  return &_glyphs.emplace(key, placed).first->second.glyph;
}

}  // namespace hc::engine
