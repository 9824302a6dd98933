/*
 * Converts between UTF-8 bytes and code points. Decode steps through the text with Next and keeps
 * what is well formed; Length and Sanitize build on Decode, so they agree on what counts as valid.
 * Encode returns an empty string for a surrogate or a value above 0x10FFFF.
 */
#include "engine/ui/Utf8.h"

namespace hc::engine {
namespace {

// Reads one code point at `i`; returns false (and skips one byte) when the sequence is malformed.
bool Next(std::string_view s, std::size_t& i, char32_t& out) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  int extra = 0;
  char32_t cp = 0;
  if (b0 < 0x80) {
    out = b0;
    ++i;
    return true;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1, cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2, cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3, cp = b0 & 0x07;
  } else {
    ++i;
    return false;
  }
  // The sequence's last byte would be at i + extra: a three-byte lead at index 0 of a two-byte
  // text gives 2 >= 2 and is refused.
  if (i + extra >= s.size()) {
    ++i;
    return false;
  }
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      // Skips only the lead byte, so a good character right after a broken one survives: in E2 82
      // 41, E2 and then 82 are dropped and 41 is kept.
      ++i;
      return false;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // Smallest value that needs each length, indexed by extra. C0 80 decodes to 0, below 0x80, so it
  // is refused as overlong.
  static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return false;
  }
  i += extra + 1;
  out = cp;
  return true;
}

}  // namespace

std::vector<char32_t> Utf8::Decode(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp;
    if (Next(text, i, cp)) out.push_back(cp);
  }
  return out;
}

std::string Utf8::Encode(char32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    if (cp >= 0xD800 && cp <= 0xDFFF) return {};
    // U+20AC splits into 2, 0x02 and 0x2C, giving E2 82 AC.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp <= 0x10FFFF) {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

std::string Utf8::Encode(const std::vector<char32_t>& codepoints) {
  std::string out;
  for (char32_t cp : codepoints) out += Encode(cp);
  return out;
}

std::size_t Utf8::Length(std::string_view text) {
  return Decode(text).size();
}

std::string Utf8::Sanitize(std::string_view text) {
  return Encode(Decode(text));
}

}  // namespace hc::engine
