#pragma once
// Text drawn straight into an RGBA picture on the CPU, for pictures the game writes to disk (the
// economy chart) rather than shows: no GL context is needed, so it works in headless runs.
#include <cstdint>
#include <string>
#include <vector>

namespace hc::engine {

struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

class TextRaster {
 public:
  enum class Align { Left, Centre, Right };
  // Draws UTF-8 `text` with its top at `top`, anchored at `x` by `align`, blended over the picture
  // (`width` x `height`, rows top to bottom). False (logged once) when no font can be opened.
  static bool Draw(std::vector<std::uint8_t>& rgba, int width, int height, const std::string& text, int x,
                   int top, int pixelSize, Rgba8 colour, Align align = Align::Left);
};

}  // namespace hc::engine
