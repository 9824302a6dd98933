#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding); the encoder writes no line breaks. Written here
// because none of the Debian libraries the game already uses offers it.
#include <optional>
#include <string>
#include <string_view>

namespace hc::util {

class Base64 {
 public:
  static std::string Encode(std::string_view bytes);
  // Strict: any character outside the alphabet, a length that is not a multiple of four, padding
  // anywhere but the end, or non-zero bits hidden under the padding gives nullopt.
  static std::optional<std::string> Decode(std::string_view text);
  // Base64 as other tools write it: a leading UTF-8 byte-order mark and ASCII whitespace anywhere
  // (lines wrapped at 64 or 76 columns, CRLF, a final newline) are skipped; the rest is as strict
  // as Decode.
  static std::optional<std::string> DecodeLenient(std::string_view text);
};

}  // namespace hc::util
