#pragma once
// User-perceived characters of a text: a letter with its accents, an emoji with its skin tone or
// the people joined into one family, a flag's pair of letters. Text fields count, cut and delete
// by these, so a limit or a backspace never leaves half an emoji or an accent without its letter.
// The rules cover the marks and joiners keyboards and emoji pickers produce; they are not the
// whole of the Unicode segmentation algorithm.
#include <cstddef>
#include <string>
#include <vector>

namespace hc::engine {

class Graphemes {
 public:
  // More code points than this in one character are dropped: a letter under a pile of accents
  // would otherwise draw far beyond its field.
  static constexpr std::size_t kMaxCodePointsPerCharacter = 16;

  // Code point offsets where each character starts, plus the text's length at the end.
  static std::vector<std::size_t> Boundaries(const std::u32string& text);
  static std::size_t Count(const std::u32string& text);
  // The first `limit` characters, each cut to kMaxCodePointsPerCharacter.
  static std::u32string Fit(const std::u32string& text, std::size_t limit);
  // Whether `c` joins the character before it.
  static bool Extends(char32_t c);
};

}  // namespace hc::engine
