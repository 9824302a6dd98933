/*
 * Parses one prize entry and rolls the amount of a money prize. Parsing is strictest for money,
 * which needs a valid, non-empty range; a skin or tool entry with a bad range is kept and its
 * range left as it was.
 */
#include "game/carving/cards/CardBonusInfo.h"

#include "engine/core/JsonRead.h"
#include "engine/core/Random.h"

namespace hc::carving {

int CardBonusInfo::RollMoney(glm::ivec2 range) {
  if (range.y <= range.x) return range.x;
  const int amount = engine::Random::Range(range.x, range.y);
  // Integer division drops the last digit: 57 becomes 50, 10 stays 10, and 9 is returned as it is.
  return amount > 9 ? amount / 10 * 10 : amount;
}

bool FromJson(const nlohmann::json& j, CardBonusInfo& out) {
  if (!j.is_object()) return false;
  int type = -1;
  if (!engine::ReadField(j, "_typeCardBonus", type) || !IsKnown(static_cast<TypeCardBonusEnum>(type))) {
    engine::ConfigScope::Warn("a prize without a known _typeCardBonus was left out");
    return false;
  }
  out._typeCardBonus = static_cast<TypeCardBonusEnum>(type);
  engine::ReadRanged(j, "_chance", out._chance, 0.0f, CardBonusInfo::kMaxChance);
  const auto it = j.find("_helperValue");
  if (it != j.end() && it->is_array() && it->size() == 2 && (*it)[0].is_number_integer() &&
      (*it)[1].is_number_integer()) {
    // Read as 64-bit so that a huge number is checked against the limits before it is narrowed to
    // int.
    const auto x = (*it)[0].get<long long>(), y = (*it)[1].get<long long>();
    if (x >= 0 && y >= 0 && x <= CardBonusInfo::kMaxMoney && y <= CardBonusInfo::kMaxMoney)
      out._helperValue = {static_cast<int>(x), static_cast<int>(y)};
    else if (out._typeCardBonus == TypeCardBonusEnum::Money) {
      engine::ConfigScope::Warn("a money prize whose _helperValue is outside [0, 1000000] was left out");
      return false;
    }
  } else if (it != j.end() && !it->is_null()) {
    engine::ConfigScope::Warn("_helperValue is not a pair of whole numbers");
    if (out._typeCardBonus == TypeCardBonusEnum::Money) return false;
  }
  // A money prize with no _helperValue at all also ends here, as its default {0, 0} is an empty
  // range.
  if (out._typeCardBonus == TypeCardBonusEnum::Money && out._helperValue.y <= out._helperValue.x) {
    engine::ConfigScope::Warn("a money prize with an empty range in _helperValue was left out");
    return false;
  }
  return true;
}

}  // namespace hc::carving
