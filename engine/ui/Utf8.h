#pragma once
// UTF-8 helpers for texts and input fields. Decoding never fails: malformed bytes (a cut sequence,
// an overlong form, a surrogate) are dropped, so typed or loaded text can't corrupt a label.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hc::engine {

class Utf8 {
 public:
  static std::vector<char32_t> Decode(std::string_view text);
  static std::string Encode(char32_t codepoint);
  static std::string Encode(const std::vector<char32_t>& codepoints);
  // Code points in the valid part of the text.
  static std::size_t Length(std::string_view text);
  // The text with malformed bytes removed.
  static std::string Sanitize(std::string_view text);
};

}  // namespace hc::engine
