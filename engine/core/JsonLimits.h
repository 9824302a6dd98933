#pragma once
// Limits for JSON that comes from a file a player (or a crash, or a disk) may have mangled. The
// library parses deep nesting without trouble, but writing it back or walking it recurses once
// per level, so a file nested a hundred thousand levels deep would take the stack with it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace hc::engine {

class JsonLimits {
 public:
  // True when no object or array in `text` opens deeper than `maxDepth`; the outermost one is
  // level 1. Brackets inside strings do not count. Needs no valid JSON: it looks at brackets only.
  static bool NestingWithin(std::string_view text, int maxDepth);

  // Empty when `text` is within both limits, else the reason, worded for a log line.
  static std::string Check(std::string_view text, std::size_t maxBytes, int maxDepth);

  // Parses a file whose top level should be an object, keeping every member it can: a member
  // whose value opens deeper than `maxDepth` (counted as NestingWithin does) is left out and its
  // key added to `dropped`. Gives a discarded value when the text is not JSON or not an object.
  static nlohmann::json ParseObjectWithin(std::string_view text, int maxDepth,
                                          std::vector<std::string>& dropped);
};

}  // namespace hc::engine
