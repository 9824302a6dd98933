#pragma once
namespace hc::modes::battle {

// A tier's label in the configuration. The tier a battle uses comes from the count of won battles;
// nothing reads this label.
enum class TypeDifficultyBotEnum : int {
  Easy = 0,
  Middle = 1,
  Hard = 2,
};

}  // namespace hc::modes::battle
