#pragma once
// Finds text that is not UTF-8 in a JSON document before the parser, which refuses the whole
// document for one such byte, sees it. A nickname typed on some keyboard must not cost the player
// the rest of the profile.
#include <optional>
#include <string>
#include <string_view>

namespace hc::profile {

class BrokenUtf8 {
 public:
  static bool IsValid(std::string_view text);
  // Each ill-formed sequence becomes U+FFFD.
  static std::string Replaced(std::string_view text);
  // When some string literal of `json` is not UTF-8: the document with each such value replaced by
  // `mark` and each such key repaired with U+FFFD (a key nobody reads). Otherwise nullopt. `mark`
  // must be valid string content that needs no escaping.
  static std::optional<std::string> MarkTexts(std::string_view json, std::string_view mark);
};

}  // namespace hc::profile
