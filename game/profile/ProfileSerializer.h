#pragma once
// The profile's JSON form: compact, keys in declaration order, enumerations as integers. The
// reader treats the text as untrusted: a field of the wrong type, out of range, or a list or text
// beyond the limits below keeps its default and is reported; a missing record keeps its defaults.
// Only text that is not a JSON object at all is refused.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/profile/GameData.h"

namespace hc::profile {

class ProfileSerializer {
 public:
  static constexpr size_t kMaxListItems = 10000;
  static constexpr size_t kMaxTextBytes = 4u << 20;  // a cookie icon is the largest text
  static constexpr int kMaxDepth = 32;

  struct ParseResult {
    std::optional<GameData> data;       // empty: the text is no profile at all
    std::string error;                  // why data is empty
    std::vector<std::string> problems;  // fields that kept their defaults
  };

  static std::string ToJson(const GameData& data);
  static ParseResult FromJson(std::string_view text);
  // Reads an already parsed object (a configuration asset's profile) field by field into `data`.
  static void ReadInto(const nlohmann::json& object, GameData& data, std::vector<std::string>& problems);

  // The file's content: Base64 of the UTF-8 JSON text.
  static std::string ToFileText(const GameData& data);
  static ParseResult FromFileText(std::string_view fileText);
};

}  // namespace hc::profile
