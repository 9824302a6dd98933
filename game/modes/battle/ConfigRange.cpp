/*
 * Both readers let Pair check the shape of the value, then test its order and bounds in a wider
 * type before narrowing it into `out`. Every refusal reports one message, returns false and leaves
 * `out` as it was.
 */
#include "game/modes/battle/ConfigRange.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/JsonRead.h"

namespace hc::modes::battle {
namespace {

using engine::ConfigScope;
// Shortest round-trip spelling that reads as people write numbers: 50, not 5e+01.
std::string Number(double v) {
  return fmt::format("{}", v);
}

// The pointer leads into `j` and lives no longer than it. Null means the refusal has already been
// reported, so callers just return.
const nlohmann::json* Pair(const nlohmann::json& j, const char* key) {
  const auto it = j.find(key);
  if (it == j.end()) {
    ConfigScope::Refuse(std::string("field '") + key + "' is missing");
    return nullptr;
  }
  if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
    ConfigScope::Refuse(std::string("field '") + key + "' is not [min, max]");
    return nullptr;
  }
  return &*it;
}

}  // namespace

bool ReadFloatRange(const nlohmann::json& j, const char* key, glm::vec2& out, float lo, float hi) {
  const nlohmann::json* pair = Pair(j, key);
  if (!pair) return false;
  const double a = (*pair)[0].get<double>(), b = (*pair)[1].get<double>();
  // The condition states what must hold and is then negated, so a NaN, which fails every
  // comparison, is refused as well. Equal ends pass.
  if (!(a >= lo && b <= hi && a <= b)) {
    ConfigScope::Refuse(std::string("field '") + key + "' = [" + Number(a) + ", " + Number(b) +
                        "] is not a range within [" + Number(lo) + ", " + Number(hi) + "]");
    return false;
  }
  out = {static_cast<float>(a), static_cast<float>(b)};
  return true;
}

bool ReadIntRange(const nlohmann::json& j, const char* key, glm::ivec2& out, int lo, int hi,
                  bool allowEqual) {
  const nlohmann::json* pair = Pair(j, key);
  if (!pair) return false;
  // A number written as 5.0 is stored as floating point and is refused here, although its value is
  // whole.
  if (!(*pair)[0].is_number_integer() || !(*pair)[1].is_number_integer()) {
    ConfigScope::Refuse(std::string("field '") + key + "' holds no whole numbers");
    return false;
  }
  const auto a = (*pair)[0].get<long long>(), b = (*pair)[1].get<long long>();
  // Compared as long long, so 3000000000 is refused against `hi` instead of wrapping into an int.
  // Without `allowEqual`, [3, 3] is refused and [3, 4] passes.
  if (a < lo || b > hi || a > b || (!allowEqual && a == b)) {
    ConfigScope::Refuse(std::string("field '") + key + "' = [" + std::to_string(a) + ", " +
                        std::to_string(b) + "] is not a" + (allowEqual ? "" : " non-empty") +
                        " range within [" + std::to_string(lo) + ", " + std::to_string(hi) + "]");
    return false;
  }
  out = {static_cast<int>(a), static_cast<int>(b)};
  return true;
}

}  // namespace hc::modes::battle
