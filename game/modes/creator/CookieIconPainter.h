#pragma once
// A design's icon drawn without a GPU: the pieces seen from above, each a dot in its part's
// colour, on a transparent ground. A headless run (and a machine whose camera read-back comes
// back empty) still saves a design with a picture that shows its shape and colours.
#include <cstdint>
#include <vector>

namespace hc::modes::creator {

class BaseCookieModel;

class CookieIconPainter {
 public:
  // RGBA rows top to bottom, `side` x `side`; the model's plate fills the picture.
  static std::vector<std::uint8_t> Paint(const BaseCookieModel& model, int side);
};

}  // namespace hc::modes::creator
