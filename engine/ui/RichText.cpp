/*
 * Turns encoded text into a flat list of characters, each carrying its own colour and bold flag.
 * One pass over the decoded code points keeps a stack of colours and a bold depth; a recognised
 * tag changes that state and emits nothing, while other characters are emitted with the state in
 * force at that point.
 */
#include "engine/ui/RichText.h"

#include <cstdlib>
#include <string>

#include "engine/ui/Utf8.h"

namespace hc::engine {
namespace {

bool ParseHex(std::u32string_view hex, glm::vec4& out) {
  if (hex.size() != 6 && hex.size() != 8) return false;
  unsigned v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < hex.size(); i += 2) {
    unsigned byte = 0;
    for (size_t k = 0; k < 2; ++k) {
      const char32_t c = hex[i + k];
      unsigned d;
      if (c >= '0' && c <= '9')
        d = c - '0';
      else if (c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
      else
        return false;
      byte = byte * 16 + d;
    }
    v[i / 2] = byte;
  }
  out = glm::vec4(v[0], v[1], v[2], v[3]) / 255.0f;
  return true;
}

}  // namespace

std::vector<StyledChar> RichText::Parse(std::string_view text, const glm::vec4& baseColor, bool markup) {
  const std::vector<char32_t> cps = Utf8::Decode(text);
  std::vector<StyledChar> out;
  out.reserve(cps.size());
  // The base colour sits at the bottom and is never popped, so back() is always valid.
  std::vector<glm::vec4> colors{baseColor};
  int bold = 0;
  const std::u32string_view all(cps.data(), cps.size());
  for (size_t i = 0; i < cps.size(); ++i) {
    if (markup && cps[i] == U'<') {
      const size_t close = all.find(U'>', i);
      // An unknown tag emits only its '<' and scanning resumes at the next character, so "<<b>"
      // yields one '<' and then opens bold.
      if (close != std::u32string_view::npos) {
        const std::u32string_view tag = all.substr(i + 1, close - i - 1);
        bool known = true;
        if (tag == U"b") {
          ++bold;
        } else if (tag == U"/b") {
          if (bold > 0)
            --bold;
          else
            known = false;
        } else if (tag == U"/color") {
          if (colors.size() > 1)
            colors.pop_back();
          else
            known = false;
        } else if (tag.substr(0, 7) == U"color=#") {
          glm::vec4 c;
          if (ParseHex(tag.substr(7), c)) {
            // Scaling by the base alpha lets coloured spans fade with the rest: alpha 0.4 under a
            // base of 0.5 gives 0.2.
            c.a *= baseColor.a;
            colors.push_back(c);
          } else {
            known = false;
          }
        } else {
          known = false;
        }
        if (known) {
          i = close;
          continue;
        }
      }
    }
    out.push_back({cps[i], colors.back(), bold > 0});
  }
  return out;
}

}  // namespace hc::engine
