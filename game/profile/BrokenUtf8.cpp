/*
 * Checks and repairs UTF-8 inside JSON text without parsing the JSON. One routine measures the
 * well-formed sequence at a position, and both validation and replacement step through a text by
 * its result. The marking pass goes from string literal to string literal and starts building a
 * new document only at the first bad one.
 */
#include "game/profile/BrokenUtf8.h"

namespace hc::profile {
namespace {

// Length of the well-formed sequence at the start of `s` (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF), or 0.
size_t SequenceAt(std::string_view s) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const auto tail = [&](size_t i, unsigned char lo, unsigned char hi) {
    return i < s.size() && byte(i) >= lo && byte(i) <= hi;
  };
  // Reads s[0] unchecked, so `s` must not be empty; both callers stop before the end of their
  // text.
  const unsigned char b = byte(0);
  if (b < 0x80) return 1;
  if (b >= 0xC2 && b <= 0xDF) return tail(1, 0x80, 0xBF) ? 2 : 0;
  if (b >= 0xE0 && b <= 0xEF) {
    // After E0 a second byte below A0 would be an overlong form, and after ED one above 9F would
    // be a surrogate.
    const unsigned char lo = b == 0xE0 ? 0xA0 : 0x80;
    const unsigned char hi = b == 0xED ? 0x9F : 0xBF;
    return tail(1, lo, hi) && tail(2, 0x80, 0xBF) ? 3 : 0;
  }
  if (b >= 0xF0 && b <= 0xF4) {
    // After F0 a second byte below 90 would be overlong; after F4 one above 8F would pass
    // U+10FFFF.
    const unsigned char lo = b == 0xF0 ? 0x90 : 0x80;
    const unsigned char hi = b == 0xF4 ? 0x8F : 0xBF;
    return tail(1, lo, hi) && tail(2, 0x80, 0xBF) && tail(3, 0x80, 0xBF) ? 4 : 0;
  }
  return 0;
}

// Where the string literal opened at `open` closes, or npos.
size_t LiteralEnd(std::string_view json, size_t open) {
  bool escaped = false;
  for (size_t i = open + 1; i < json.size(); ++i) {
    if (escaped)
      escaped = false;
    else if (json[i] == '\\')
      escaped = true;
    else if (json[i] == '"')
      return i;
  }
  return std::string_view::npos;
}

bool IsKey(std::string_view json, size_t close) {
  for (size_t i = close + 1; i < json.size(); ++i) {
    const char c = json[i];
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return c == ':';
  }
  return false;
}

}  // namespace

bool BrokenUtf8::IsValid(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t n = SequenceAt(text.substr(i));
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string BrokenUtf8::Replaced(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t n = SequenceAt(text.substr(i));
    if (n == 0) {
      out += "\xEF\xBF\xBD";
      // Only one byte is given up, so a good character right after it survives: E2 41 becomes
      // U+FFFD and "A".
      ++i;
    } else {
      out.append(text.substr(i, n));
      i += n;
    }
  }
  return out;
}

std::optional<std::string> BrokenUtf8::MarkTexts(std::string_view json, std::string_view mark) {
  std::string out;
  bool changed = false;
  size_t copied = 0;  // json[0, copied) is already in out
  for (size_t i = 0; i < json.size(); ++i) {
    if (json[i] != '"') continue;
    const size_t close = LiteralEnd(json, i);
    if (close == std::string_view::npos) break;  // unterminated: the parser will say so
    const std::string_view content = json.substr(i + 1, close - i - 1);
    if (!IsValid(content)) {
      if (!changed) out.reserve(json.size());
      changed = true;
      out.append(json.substr(copied, i + 1 - copied));
      out += IsKey(json, close) ? Replaced(content) : std::string(mark);
      // The closing quote is not copied yet; it goes out with the next piece or with the tail.
      copied = close;
    }
    i = close;
  }
  if (!changed) return std::nullopt;
  out.append(json.substr(copied));
  return out;
}

}  // namespace hc::profile
