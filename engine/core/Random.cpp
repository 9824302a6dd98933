/*
 * Draws all numbers from one shared engine, so results depend on the seed and the order of calls.
 */
#include "engine/core/Random.h"

namespace hc::engine {
namespace {
constexpr std::uint32_t kFloatSteps = 0xFFFFFFu >> 0;  // 24 bits: exact in a float
}

std::mt19937& Random::Engine() {
  static std::mt19937 engine(5489u);
  return engine;
}

void Random::Seed(std::uint32_t seed) {
  Engine().seed(seed);
}

int Random::Range(int min, int max) {
  // An empty range consumes no draw.
  if (max <= min) return min;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
  std::uint64_t draw;
  // For span 10, 2^32 % 10 is 6, so draws from 4294967290 up are repeated; otherwise remainders 0
  // to 5 would come up more often.
  do {
    draw = Engine()();
  } while (draw >= limit);
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

float Random::Value() {
  const std::uint32_t step = Engine()() >> 8;  // 0 .. 2^24-1
  return static_cast<float>(step) / static_cast<float>(kFloatSteps);
}

float Random::Range(float min, float max) {
  // Written negated so that a NaN bound also returns min.
  if (!(max > min)) return min;
  const float t = Value();
  if (t >= 1.0f) return max;
  const float v = min + (max - min) * t;
  return v > max ? max : v;
}

}  // namespace hc::engine
