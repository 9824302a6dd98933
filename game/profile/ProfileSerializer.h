#pragma once
// The profile's JSON form: compact, keys in declaration order, enumerations as integers. Each
// record lists its stored fields once (its Visit); both directions walk that list.
//
// The reader treats the text as untrusted and always ends in a complete profile. A field of the
// wrong type, a text or list beyond the limits below, or a text that is not UTF-8 keeps its default;
// a number outside its range is brought to the nearest value inside; a list entry that names no
// known value is dropped. Each such repair is one entry of `problems`. Only text that is not a JSON
// object at all is refused.
//
// The limits bind the writer as much as the reader: the profile operations refuse to grow a list
// or a text past them, and a file the reader would refuse is never written.
#include <cstddef>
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
  // A save is a few kilobytes plus the creator's icons; anything far beyond is not ours.
  static constexpr size_t kMaxFileBytes = 64u << 20;
  static constexpr int kMaxDepth = 32;

  struct ParseResult {
    std::optional<GameData> data;       // empty: the text is no profile at all
    std::string error;                  // why data is empty
    std::vector<std::string> problems;  // what the reader repaired, one line each
  };

  static std::string ToJson(const GameData& data);
  static ParseResult FromJson(std::string_view text);
  // Reads an already parsed object (a configuration asset's profile) field by field into `data`.
  static void ReadInto(const nlohmann::json& object, GameData& data, std::vector<std::string>& problems);

  // The file's content: Base64 of the UTF-8 JSON text.
  static std::string ToFileText(const GameData& data);
  // Accepts the Base64 wrapped into lines and a leading byte-order mark, as other tools write it.
  static ParseResult FromFileText(std::string_view fileText);
};

}  // namespace hc::profile
