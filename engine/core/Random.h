#pragma once
// The one seedable generator every draw goes through, so a seeded run replays exactly.
// Distributions are written out here rather than taken from <random>, whose distributions differ
// between standard libraries; the raw engine (mt19937) is fully specified.
#include <cstdint>
#include <random>

namespace hc::engine {

class Random {
 public:
  static void Seed(std::uint32_t seed);
  // Integer in [min, max); min when max <= min.
  static int Range(int min, int max);
  // Float in [min, max], both ends reachable; min when max <= min.
  static float Range(float min, float max);
  // Float in [0, 1], both ends reachable.
  static float Value();

 private:
  static std::mt19937& Engine();
};

}  // namespace hc::engine
