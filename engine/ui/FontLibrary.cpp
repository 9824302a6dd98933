#include "engine/ui/FontLibrary.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace hc::engine {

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
constexpr int kPad = 1;

}  // namespace

FontLibrary& FontLibrary::Shared() {
  static FontLibrary library;
  return library;
}

FontScript FontLibrary::ScriptForLanguage(std::string_view language) {
  std::string code;
  for (char c : language.substr(0, 2)) code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return (code == "cn" || code == "zh" || code == "jp" || code == "ja" || code == "ko") ? FontScript::Cjk
                                                                                        : FontScript::Default;
}

FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary() {
  if (TTF_WasInit()) {
    for (auto& [key, font] : _fonts) TTF_CloseFont(static_cast<TTF_Font*>(font));
    TTF_Quit();
  }
}

bool FontLibrary::Available() {
  if (_initTried) return _ok;
  _initTried = true;
  if (TTF_Init() != 0) {
    Log::Error(std::string("fonts: SDL2_ttf could not start: ") + TTF_GetError());
    return false;
  }
  auto exists = [](const char* p) { return std::filesystem::exists(p); };
  const Face wanted[] = {{kComfortaa, kComfortaaBold}, {kDejaVu, kDejaVuBold}, {kDroid, ""}};
  for (const Face& f : wanted) {
    if (!exists(f.regular.c_str())) {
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
  _pixels.assign(static_cast<size_t>(_atlasSize) * _atlasSize * 4, 0);
  for (size_t i = 0; i < _pixels.size(); i += 4) _pixels[i] = _pixels[i + 1] = _pixels[i + 2] = 255;
  _atlas = Texture::FromPixels(_atlasSize, _atlasSize, _pixels);
  if (_atlas) _atlas->SetName("glyph atlas");
  return _ok;
}

std::vector<int> FontLibrary::Chain(FontScript script) const {
  return script == FontScript::Cjk ? std::vector<int>{2, 0, 1} : std::vector<int>{0, 1, 2};
}

void* FontLibrary::FontFor(int face, int pixelSize, bool bold) {
  if (face < 0 || face >= static_cast<int>(_faces.size()) || !_faces[face]) return nullptr;
  const auto key = std::make_tuple(face, pixelSize, bold);
  if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
  const Face& f = *_faces[face];
  const bool ownBold = bold && !f.bold.empty();
  TTF_Font* font = TTF_OpenFont((ownBold ? f.bold : f.regular).c_str(), pixelSize);
  if (font) {
    if (bold && !ownBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  } else {
    Log::Error(std::string("fonts: could not open ") + f.regular + ": " + TTF_GetError());
  }
  _fonts[key] = font;
  return font;
}

bool FontLibrary::HasGlyph(char32_t ch, FontScript script) {
  if (!Available()) return false;
  for (int face : Chain(script))
    if (auto* font = static_cast<TTF_Font*>(FontFor(face, 16, false)))
      if (TTF_GlyphIsProvided32(font, ch)) return true;
  return false;
}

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

bool FontLibrary::Pack(int w, int h, int& x, int& y) {
  if (w + 2 * kPad > _atlasSize || h + 2 * kPad > _atlasSize) return false;
  if (_shelfX + w + 2 * kPad > _atlasSize) {
    _shelfY += _shelfH;
    _shelfX = 0;
    _shelfH = 0;
  }
  if (_shelfY + h + 2 * kPad > _atlasSize) return false;
  x = _shelfX + kPad;
  y = _shelfY + kPad;
  _shelfX += w + 2 * kPad;
  _shelfH = std::max(_shelfH, h + 2 * kPad);
  return true;
}

void FontLibrary::Reset() {
  _glyphs.clear();
  for (size_t i = 3; i < _pixels.size(); i += 4) _pixels[i] = 0;
  _shelfX = _shelfY = _shelfH = 0;
  ++_generation;
  _dirty = true;
}

const Glyph* FontLibrary::GetGlyph(char32_t ch, int pixelSize, bool bold, FontScript script) {
  if (!Available() || pixelSize <= 0) return nullptr;
  pixelSize = std::min(pixelSize, 512);
  const auto key = std::make_tuple(ch, pixelSize, bold, static_cast<int>(script));
  if (auto it = _glyphs.find(key); it != _glyphs.end()) return &it->second;

  TTF_Font* font = nullptr;
  for (int face : Chain(script)) {
    auto* f = static_cast<TTF_Font*>(FontFor(face, pixelSize, bold));
    if (f && TTF_GlyphIsProvided32(f, ch)) {
      font = f;
      break;
    }
  }
  Glyph g;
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
  SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (raw) SDL_FreeSurface(raw);
  if (s) {
    // Trim the empty margins of the line-high cell SDL2_ttf renders.
    const auto* px = static_cast<const std::uint8_t*>(s->pixels);
    int c0 = s->w, c1 = -1, r0 = s->h, r1 = -1;
    for (int r = 0; r < s->h; ++r)
      for (int c = 0; c < s->w; ++c)
        if (px[r * s->pitch + c * 4 + 3] > 0)
          c0 = std::min(c0, c), c1 = std::max(c1, c), r0 = std::min(r0, r), r1 = std::max(r1, r);
    if (c1 >= c0 && r1 >= r0) {
      const int w = c1 - c0 + 1, h = r1 - r0 + 1;
      int ax = 0, ay = 0;
      if (!Pack(w, h, ax, ay)) {
        Reset();
        if (!Pack(w, h, ax, ay)) {
          SDL_FreeSurface(s);
          return nullptr;
        }
      }
      for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
          _pixels[(static_cast<size_t>(ay + r) * _atlasSize + ax + c) * 4 + 3] =
              px[(r0 + r) * s->pitch + (c0 + c) * 4 + 3];
      const float S = static_cast<float>(_atlasSize);
      g.uv = {{ax / S, 1.0f - (ay + h) / S}, {(ax + w) / S, 1.0f - ay / S}};
      g.size = {static_cast<float>(w), static_cast<float>(h)};
      const float ascent = static_cast<float>(TTF_FontAscent(font));
      g.offset = {static_cast<float>(c0 + std::min(0, minx)), ascent - static_cast<float>(r1 + 1)};
      g.hasBitmap = true;
      _dirty = true;
    }
    SDL_FreeSurface(s);
  }
  return &_glyphs.emplace(key, g).first->second;
}

void FontLibrary::FlushAtlas() {
  if (!_dirty || !_atlas) return;
  _atlas->SetPixels(_atlasSize, _atlasSize, _pixels);
  _dirty = false;
}

}  // namespace hc::engine
