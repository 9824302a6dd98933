/*
 * Draws UTF-8 text into a caller's RGBA byte buffer through SDL2_ttf. Draw asks FontOfSize for a
 * face, which starts the font library on first need and keeps one open font per pixel size. The
 * text is rendered in white, converted to a fixed byte order, then blended pixel by pixel, with
 * anything outside the picture skipped.
 */
#include "engine/ui/TextRaster.h"

#include <memory>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace hc::engine {
namespace {

// The interface font's Latin face is enough for numbers and the chart's English axis names.
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

}  // namespace

// Fonts are closed before TTF_Quit, because SDL2_ttf must still be running when a font is freed.
TextRaster::~TextRaster() {
  for (auto& [size, font] : _fonts) TTF_CloseFont(static_cast<TTF_Font*>(font));
  if (_startedTtf) TTF_Quit();
}

void* TextRaster::FontOfSize(int pixelSize) {
  // One failure latches: later calls return null at once, so the error is logged a single time.
  if (_failed) return nullptr;
  if (auto it = _fonts.find(pixelSize); it != _fonts.end()) return it->second;
  // SDL2_ttf counts its starts, so this start and its quit pair up with the interface's own.
  if (!_startedTtf) {
    if (TTF_Init() != 0) {
      _failed = true;
      Log::Error(std::string("TextRaster: SDL2_ttf could not start: ") + TTF_GetError());
      return nullptr;
    }
    _startedTtf = true;
  }
  TTF_Font* font = TTF_OpenFont(kFontPath, pixelSize);
  if (!font) {
    _failed = true;
    Log::Error(std::string("TextRaster: could not open ") + kFontPath + ": " + TTF_GetError());
    return nullptr;
  }
  return _fonts[pixelSize] = font;
}

bool TextRaster::Draw(std::vector<std::uint8_t>& rgba, int width, int height, const std::string& text, int x,
                      int top, int pixelSize, Rgba8 colour, Align align) {
  if (text.empty()) return true;
  auto* font = static_cast<TTF_Font*>(FontOfSize(pixelSize));
  if (!font) return false;
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) return false;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0), SDL_FreeSurface);
  SDL_FreeSurface(rendered);
  if (!surface) return false;
  // The anchor needs the rendered width: at x 100 a 41-pixel text starts at 80 when centred and at
  // 59 when right-aligned.
  int left = x;
  if (align == Align::Centre) left -= surface->w / 2;
  if (align == Align::Right) left -= surface->w;
  const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
  for (int sy = 0; sy < surface->h; ++sy) {
    const int py = top + sy;
    if (py < 0 || py >= height) continue;
    for (int sx = 0; sx < surface->w; ++sx) {
      const int px = left + sx;
      if (px < 0 || px >= width) continue;
      // The fourth byte is the glyph's alpha, scaled by the colour's own alpha. At coverage 0.5, a
      // channel going from 100 towards 200 lands on 150.
      const float coverage = pixels[sy * surface->pitch + sx * 4 + 3] / 255.0f * (colour.a / 255.0f);
      std::uint8_t* d = &rgba[(static_cast<size_t>(py) * width + px) * 4];
      d[0] = static_cast<std::uint8_t>(d[0] + (colour.r - d[0]) * coverage);
      d[1] = static_cast<std::uint8_t>(d[1] + (colour.g - d[1]) * coverage);
      d[2] = static_cast<std::uint8_t>(d[2] + (colour.b - d[2]) * coverage);
      d[3] = 255;
    }
  }
  return true;
}

}  // namespace hc::engine
