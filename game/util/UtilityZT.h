#pragma once
// The game's weighted draw and in-place shuffle, both on the engine's seeded generator so a
// seeded run replays the same prizes and orders.
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace hc::util {

class UtilityZT {
 public:
  class RandomInfo {
   public:
    RandomInfo(int id, float originalChance, float chanceOffset)
        : _id(id), _originalChance(originalChance), _chanceOffset(chanceOffset) {}
    int Id() const { return _id; }
    float OriginalChance() const { return _originalChance; }
    void SetOriginalChance(float v) { _originalChance = v; }
    float ChanceOffset() const { return _chanceOffset; }
    void SetChanceOffset(float v) { _chanceOffset = v; }

   private:
    int _id;
    float _originalChance;
    float _chanceOffset;
  };

  // Normalises the weights in place to shares of 100 with running upper bounds, then returns the
  // id of the first candidate whose bound reaches a roll in [0, 1] scaled to 100. The list must
  // not be empty (an empty list returns -1).
  static int GenerateIdReward(std::vector<RandomInfo>& randomInfos);
  // The same draw with the roll given; the seeded draw above is this with Random::Value().
  static int GenerateIdReward(std::vector<RandomInfo>& randomInfos, float roll);

  template <class T>
  static void Shuffle(std::span<T> objects) {
    const int n = static_cast<int>(objects.size());
    for (int i = 0; i < n; ++i) {
      const int j = engine::Random::Range(i, n);
      std::swap(objects[i], objects[j]);
    }
  }
  template <class T>
  static void Shuffle(std::vector<T>& objects) {
    Shuffle(std::span<T>(objects));
  }
};

}  // namespace hc::util
