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
    for (auto& [key, font] : fonts_) TTF_CloseFont(static_cast<TTF_Font*>(font));
    TTF_Quit();
  }
}

bool FontLibrary::Available() {
  if (initTried_) return ok_;
  initTried_ = true;
  if (TTF_Init() != 0) {
    Log::Error(std::string("fonts: SDL2_ttf could not start: ") + TTF_GetError());
    return false;
  }
  auto exists = [](const char* p) { return std::filesystem::exists(p); };
  const Face wanted[] = {{kComfortaa, kComfortaaBold}, {kDejaVu, kDejaVuBold}, {kDroid, ""}};
  for (const Face& f : wanted) {
    if (!exists(f.regular.c_str())) {
      Log::Warning("fonts: missing " + f.regular + " (install the font packages with tools/setup.sh)");
      faces_.push_back(nullptr);
      continue;
    }
    Face face = f;
    if (!face.bold.empty() && !exists(face.bold.c_str())) face.bold.clear();
    faces_.push_back(std::make_unique<Face>(face));
  }
  ok_ = std::any_of(faces_.begin(), faces_.end(), [](const auto& f) { return f != nullptr; });
  if (!ok_) Log::Error("fonts: no font face found; texts are not drawn");
  pixels_.assign(static_cast<size_t>(atlasSize_) * atlasSize_ * 4, 0);
  for (size_t i = 0; i < pixels_.size(); i += 4) pixels_[i] = pixels_[i + 1] = pixels_[i + 2] = 255;
  atlas_ = Texture::FromPixels(atlasSize_, atlasSize_, pixels_);
  if (atlas_) atlas_->SetName("glyph atlas");
  return ok_;
}

std::vector<int> FontLibrary::Chain(FontScript script) const {
  return script == FontScript::Cjk ? std::vector<int>{2, 0, 1} : std::vector<int>{0, 1, 2};
}

void* FontLibrary::FontFor(int face, int pixelSize, bool bold) {
  if (face < 0 || face >= static_cast<int>(faces_.size()) || !faces_[face]) return nullptr;
  const auto key = std::make_tuple(face, pixelSize, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const Face& f = *faces_[face];
  const bool ownBold = bold && !f.bold.empty();
  TTF_Font* font = TTF_OpenFont((ownBold ? f.bold : f.regular).c_str(), pixelSize);
  if (font) {
    if (bold && !ownBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  } else {
    Log::Error(std::string("fonts: could not open ") + f.regular + ": " + TTF_GetError());
  }
  fonts_[key] = font;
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
  if (w + 2 * kPad > atlasSize_ || h + 2 * kPad > atlasSize_) return false;
  if (shelfX_ + w + 2 * kPad > atlasSize_) {
    shelfY_ += shelfH_;
    shelfX_ = 0;
    shelfH_ = 0;
  }
  if (shelfY_ + h + 2 * kPad > atlasSize_) return false;
  x = shelfX_ + kPad;
  y = shelfY_ + kPad;
  shelfX_ += w + 2 * kPad;
  shelfH_ = std::max(shelfH_, h + 2 * kPad);
  return true;
}

void FontLibrary::Reset() {
  glyphs_.clear();
  for (size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 0;
  shelfX_ = shelfY_ = shelfH_ = 0;
  ++generation_;
  dirty_ = true;
}

const Glyph* FontLibrary::GetGlyph(char32_t ch, int pixelSize, bool bold, FontScript script) {
  if (!Available() || pixelSize <= 0) return nullptr;
  pixelSize = std::min(pixelSize, 512);
  const auto key = std::make_tuple(ch, pixelSize, bold, static_cast<int>(script));
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;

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
          pixels_[(static_cast<size_t>(ay + r) * atlasSize_ + ax + c) * 4 + 3] =
              px[(r0 + r) * s->pitch + (c0 + c) * 4 + 3];
      const float S = static_cast<float>(atlasSize_);
      g.uv = {{ax / S, 1.0f - (ay + h) / S}, {(ax + w) / S, 1.0f - ay / S}};
      g.size = {static_cast<float>(w), static_cast<float>(h)};
      const float ascent = static_cast<float>(TTF_FontAscent(font));
      g.offset = {static_cast<float>(c0 + std::min(0, minx)), ascent - static_cast<float>(r1 + 1)};
      g.hasBitmap = true;
      dirty_ = true;
    }
    SDL_FreeSurface(s);
  }
  return &glyphs_.emplace(key, g).first->second;
}

void FontLibrary::FlushAtlas() {
  if (!dirty_ || !atlas_) return;
  atlas_->SetPixels(atlasSize_, atlasSize_, pixels_);
  dirty_ = false;
}

}  // namespace hc::engine
