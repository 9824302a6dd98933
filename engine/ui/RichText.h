#pragma once
// The markup texts may carry: <b>bold</b> and <color=#RRGGBB>colour</color> (also #RRGGBBAA), nested
// freely. A tag that is not one of these, or is malformed, stays in the text as written.
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace hc::engine {

struct StyledChar {
  char32_t ch = 0;
  glm::vec4 color{1.0f};
  bool bold = false;
};

class RichText {
 public:
  // With `markup` false the text is taken literally.
  static std::vector<StyledChar> Parse(std::string_view text, const glm::vec4& baseColor, bool markup);
};

}  // namespace hc::engine
