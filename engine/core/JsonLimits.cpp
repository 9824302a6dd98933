#include "engine/core/JsonLimits.h"

#include <set>

namespace hc::engine {

bool JsonLimits::NestingWithin(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > maxDepth) return false;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return true;
}

std::string JsonLimits::Check(std::string_view text, std::size_t maxBytes, int maxDepth) {
  if (text.size() > maxBytes)
    return std::to_string(text.size()) + " bytes, more than the " + std::to_string(maxBytes) + " allowed";
  if (!NestingWithin(text, maxDepth)) return "nested more than " + std::to_string(maxDepth) + " levels deep";
  return {};
}

nlohmann::json JsonLimits::ParseObjectWithin(std::string_view text, int maxDepth,
                                             std::vector<std::string>& dropped) {
  using json = nlohmann::json;
  using Event = json::parse_event_t;
  std::string member;
  std::set<std::string> tooDeep;
  bool rootIsObject = false;
  // The parser reports the depth of the container a value sits in: the root object's members are
  // at 1, and a container opening at depth d is nesting level d + 1.
  auto keep = [&](int depth, Event event, json& parsed) {
    if (depth == 0 && event == Event::object_start) rootIsObject = true;
    if (!rootIsObject) return true;
    if (depth == 1 && event == Event::key) {
      member = parsed.get<std::string>();
      return true;
    }
    if ((event == Event::object_start || event == Event::array_start) && depth + 1 > maxDepth) {
      tooDeep.insert(member);
      return false;  // the parser skips its contents instead of building them
    }
    return true;
  };
  json root = json::parse(text.begin(), text.end(), keep, false);
  if (root.is_discarded() || !root.is_object()) return json(json::value_t::discarded);
  for (const std::string& key : tooDeep) {
    root.erase(key);
    dropped.push_back(key);
  }
  return root;
}

}  // namespace hc::engine
