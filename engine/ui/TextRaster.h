#pragma once
// Text drawn straight into an RGBA picture on the CPU, for pictures the game writes to disk (the
// economy chart) rather than shows: no GL context is needed, so it works in headless runs.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace hc::engine {

struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// Fonts stay open while the raster lives; one raster per picture.
class TextRaster {
 public:
  enum class Align { Left, Centre, Right };
  TextRaster() = default;
  ~TextRaster();
  TextRaster(const TextRaster&) = delete;
  TextRaster& operator=(const TextRaster&) = delete;

  // Draws UTF-8 `text` with its top at `top`, anchored at `x` by `align`, blended over the picture
  // (`width` x `height`, rows top to bottom). False (logged once) when no font can be opened.
  bool Draw(std::vector<std::uint8_t>& rgba, int width, int height, const std::string& text, int x, int top,
            int pixelSize, Rgba8 colour, Align align = Align::Left);

 private:
  void* FontOfSize(int pixelSize);

  std::map<int, void*> _fonts;
  bool _startedTtf = false;
  bool _failed = false;
};

}  // namespace hc::engine
