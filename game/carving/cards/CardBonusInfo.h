#pragma once
// One entry of the card bonus's prize table, and also a prize won: for money the table holds the
// amount range (x inclusive, y exclusive) and a won prize the amount in both; for a skin or a
// tool a won prize holds its id in both.
#include <nlohmann/json_fwd.hpp>

#include <glm/vec2.hpp>

#include "game/carving/cards/TypeCardBonusEnum.h"

namespace hc::carving {

class CardBonusInfo {
 public:
  static constexpr float kMaxChance = 1e6f;
  static constexpr int kMaxMoney = 1000000;  // one card's worth, far above any sane table

  CardBonusInfo() = default;
  CardBonusInfo(TypeCardBonusEnum typeCardBonus, float chance, glm::ivec2 helperValue)
      : _typeCardBonus(typeCardBonus), _chance(chance), _helperValue(helperValue) {}

  TypeCardBonusEnum TypeCardBonus() const { return _typeCardBonus; }
  float Chance() const { return _chance; }
  glm::ivec2 HelperValue() const { return _helperValue; }

  // A money prize from the range: uniform from x to y - 1, and an amount above 9 cut down to its
  // multiple of 10, so prizes read as round sums.
  static int RollMoney(glm::ivec2 range);

  TypeCardBonusEnum _typeCardBonus = TypeCardBonusEnum::Money;
  float _chance = 0.0f;
  glm::ivec2 _helperValue{0, 0};
};

// False (logged) for an entry the table must leave out: an unknown kind, or a money range that is
// empty, negative or beyond kMaxMoney.
bool FromJson(const nlohmann::json& j, CardBonusInfo& out);

}  // namespace hc::carving
